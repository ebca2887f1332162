#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/component.h"

namespace zul {

// A timed sequence: a coroutine that waits with `co_await seconds(2)`, `nextFrame()` or `start(another())`. It takes
// its arguments by value and does nothing until it is started on an object.
class [[nodiscard]] Routine {
 public:
  struct Run;

  struct promise_type {
    promise_type() = default;
    // A routine that is a member of a script ends with that script, whichever object it runs on.
    // g++ 12 passes over this constructor if its first parameter is typed or constrained.
    template <class First, class... Rest>
    explicit promise_type(First&& first, Rest&&...) {
      if constexpr (std::is_convertible_v<First&, const Component&>) {
        author = static_cast<const Component&>(first);
        hasAuthor = true;
      }
    }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fail("a routine threw an exception"); }

    Ref<const Component> author;
    bool hasAuthor = false;
    Run* run = nullptr;
  };
  using Code = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : code_(std::exchange(other.code_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (code_) code_.destroy();
  }

 private:
  friend class Scheduler;
  explicit Routine(Code code) : code_(code) {}

  Code code_;
};

// A started routine or timer. Awaiting it resumes when it has ended, at once if it already has.
class RoutineHandle {
 public:
  bool running() const;
  void stop();

  bool await_ready() const { return !running(); }
  void await_suspend(Routine::Code waiter) const;
  void await_resume() const {}

 private:
  friend class Scheduler;

  std::weak_ptr<Routine::Run> run_;
};

struct Wait {
  double duration = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Code waiter) const;
  void await_resume() const {}
};

// Resumes in the first later frame in which that much game time has passed.
inline Wait seconds(double duration) {
  return {duration};
}

inline Wait nextFrame() {
  return {};
}

// Resumes routines when their waits are over. A sleeping routine costs nothing per frame.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  // Runs the routine up to its first wait. On an inactive object it does not run at all.
  RoutineHandle start(SceneObject& host, Routine routine);
  // Calls `tick` after `first` seconds and then every `interval`, without drift and at most once a frame.
  RoutineHandle repeat(SceneObject& host, double first, double interval, std::function<void()> tick);

  void resumeDue();
  // Some routines may have lost their object; `sweep` will look.
  void noteEndings() { mayHaveEnded_ = true; }
  // Frees the routines that can never resume.
  void sweep();

 private:
  friend struct Wait;
  using RunPointer = std::shared_ptr<Routine::Run>;

  struct Sleeper {
    double wakeTime;
    std::uint64_t order;
    RunPointer run;

    bool operator>(const Sleeper& other) const {
      return std::tie(wakeTime, order) > std::tie(other.wakeTime, other.order);
    }
  };

  void sleep(RunPointer run, double duration);
  void resume(const RunPointer& run);

  const Clock& clock_;
  // A heap with the earliest on top.
  std::vector<Sleeper> sleepers_;
  std::uint64_t nextOrder_ = 0;
  bool mayHaveEnded_ = false;
};

}  // namespace zul
