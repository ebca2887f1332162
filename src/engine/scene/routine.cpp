/*
 * Runs coroutines that are tied to the active life of a scene object. `start` wraps a routine in a
 * `Run` and takes it to its first wait. A timed wait puts the `Run` into the scheduler's heap, and
 * waiting for another routine puts it among that one's waiters. `resumeDue` wakes the sleepers
 * whose time has come, while `sweep` drops those that are over and passes their waiters on.
 */
#include "engine/scene/routine.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace zul {
namespace {

// Waits are written as floats and frames add up as doubles; a wait must not miss its frame by rounding.
constexpr double kTimeTolerance = 1e-5;

Routine ticking(const Clock* clock, double first, double interval, std::function<void()> tick) {
  // Counts from the last due time and not from the waking, so lateness does not add up. With an
  // interval of 1, a tick due at 5 and run at 5.3 is followed by one at 6; run at 7.5, the missed
  // ticks are dropped.
  for (double due = clock->now + first;; due = std::max(due + interval, clock->now)) {
    co_await seconds(due - clock->now);
    tick();
  }
}

}  // namespace

// Owned by the scheduler while it sleeps, or by the routine that it waits for.
struct Routine::Run : std::enable_shared_from_this<Run> {
  Run(Scheduler& owner, SceneObject& object, Routine started)
      : scheduler(owner), host(object), hostSpell(object.activeSpell()), routine(std::move(started)) {
    // Awaiters receive only the coroutine's handle and find their `Run` through this pointer, so
    // it must be set before the first resume.
    routine.code_.promise().run = this;
  }

  bool over() const {
    const promise_type& promise = routine.code_.promise();
    // The spell number changes whenever the host goes inactive, so a routine stays over even if
    // its host is active again by the next look.
    return stopped || routine.code_.done() || !host || !host->active() || host->activeSpell() != hostSpell ||
           (promise.hasAuthor && !promise.author);
  }

  Scheduler& scheduler;
  Ref<SceneObject> host;
  std::uint32_t hostSpell;
  Routine routine;
  bool stopped = false;
  std::uint64_t sleptInFrame = 0;
  std::vector<std::shared_ptr<Run>> waiters;
};

bool RoutineHandle::running() const {
  const auto run = run_.lock();
  return run && !run->over();
}

void RoutineHandle::stop() {
  if (const auto run = run_.lock()) {
    // Only marks the run. The caller may be this very coroutine, whose frame must not be destroyed
    // under it.
    run->stopped = true;
    run->scheduler.noteEndings();
  }
}

void RoutineHandle::await_suspend(Routine::Code waiter) const {
  // `await_ready` has just found the run still going, so the lock succeeds.
  run_.lock()->waiters.push_back(waiter.promise().run->shared_from_this());
}

void Wait::await_suspend(Routine::Code waiter) const {
  Routine::Run& run = *waiter.promise().run;
  run.scheduler.sleep(run.shared_from_this(), duration);
}

RoutineHandle Scheduler::start(SceneObject& host, Routine routine) {
  const auto run = std::make_shared<Routine::Run>(*this, host, std::move(routine));
  resume(run);
  RoutineHandle handle;
  handle.run_ = run;
  return handle;
}

RoutineHandle Scheduler::repeat(SceneObject& host, double first, double interval, std::function<void()> tick) {
  return start(host, ticking(&clock_, first, interval, std::move(tick)));
}

void Scheduler::sleep(RunPointer run, double duration) {
  run->sleptInFrame = clock_.frame;
  // A run can end while it executes and still reach a wait. The note makes the next `sweep` find
  // it here.
  if (run->over()) noteEndings();
  sleepers_.push_back({clock_.now + duration, nextOrder_++, std::move(run)});
  std::push_heap(sleepers_.begin(), sleepers_.end(), std::greater<>());
}

void Scheduler::resume(const RunPointer& run) {
  if (!run->over()) run->routine.code_.resume();
  if (!run->over()) return;
  // The list is emptied first, so each waiter is resumed once. A waiter that is over itself does
  // not run, but its own waiters are still served.
  for (const RunPointer& waiter : std::exchange(run->waiters, {})) resume(waiter);
}

void Scheduler::resumeDue() {
  // All due runs leave the heap before any is resumed, because resuming pushes new sleepers, and
  // one put back with no delay would be due again at once.
  std::vector<RunPointer> due;
  while (!sleepers_.empty() && sleepers_.front().wakeTime <= clock_.now + kTimeTolerance) {
    std::pop_heap(sleepers_.begin(), sleepers_.end(), std::greater<>());
    due.push_back(std::move(sleepers_.back().run));
    sleepers_.pop_back();
  }
  for (const RunPointer& run : due) {
    // It went to sleep in this same frame, and a wait must end in a later one, however short it
    // is.
    if (run->sleptInFrame == clock_.frame) {
      sleep(run, 0);
    } else {
      resume(run);
    }
  }
}

void Scheduler::sweep() {
  if (!std::exchange(mayHaveEnded_, false)) return;
  std::vector<RunPointer> waiters;
  const size_t ended = std::erase_if(sleepers_, [&](const Sleeper& sleeper) {
    if (!sleeper.run->over()) return false;
    // Copied out before the ended run is freed, as it may be the only owner of its waiters.
    waiters.insert(waiters.end(), sleeper.run->waiters.begin(), sleeper.run->waiters.end());
    return true;
  });
  // Erasing from the middle breaks the heap order that `resumeDue` relies on.
  if (ended > 0) std::make_heap(sleepers_.begin(), sleepers_.end(), std::greater<>());
  for (RunPointer& waiter : waiters) sleep(std::move(waiter), 0);
}

}  // namespace zul
