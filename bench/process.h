#pragma once

#include <sys/types.h>

#include <functional>

namespace zul::bench {

// A copy of this process that runs one function, and is killed when this goes. Make it before any thread.
class ForkedCopy {
 public:
  // `run` returns whether it succeeded. What it throws is printed, and is a failure.
  explicit ForkedCopy(const std::function<bool()>& run);
  ForkedCopy(const ForkedCopy&) = delete;
  ForkedCopy& operator=(const ForkedCopy&) = delete;
  ~ForkedCopy();

  // Both wait until it has either ended or halted.
  bool succeeds();
  bool halts();
  pid_t id() const { return id_; }

 private:
  int wait();

  pid_t id_;
};

// In millions of bytes.
double residentMemory(pid_t process);

// A program at the moment that it has shown its first frame.
struct FirstFrame {
  double seconds;
  double residentMemory;
};

// Starts one of the programs beside this one.
FirstFrame runToFirstFrame(const char* program);

}  // namespace zul::bench
