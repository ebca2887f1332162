#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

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

// The graphics driver keeps compiled shaders in a folder, so the first start on a machine compiles them all and later
// ones find them there. This is such a folder of its own, empty at first, and gone with it.
class ShaderCache {
 public:
  ShaderCache();
  ShaderCache(const ShaderCache&) = delete;
  ShaderCache& operator=(const ShaderCache&) = delete;
  ~ShaderCache();

  // The driver uses it from the next window that this process, or one that it starts, opens.
  void use() const;

 private:
  std::string folder_;
};

// The processor time that the rest of the machine took over a stretch of real time, in cores: all busy time less this
// process's own. The drawing spreads over every core, so a frame rate read beside other work is lower by about as much,
// and says little about the program. The display server's work for this process counts as other work.
class OtherWork {
 public:
  OtherWork();
  double cores() const;

 private:
  double start_;
  double machineBusy_;
  double own_;
};

// A program at the moment that it has shown its first frame.
struct FirstFrame {
  double seconds;
  double residentMemory;
};

// Starts one of the programs beside this one.
FirstFrame runToFirstFrame(const char* program);

}  // namespace zul::bench
