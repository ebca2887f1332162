/*
 * Runs work in forked children and measures it from the parent, through waitpid, /proc and clocks.
 * A program's start is timed by forking, preloading a library that stops it after its first swap,
 * and reading its memory while it stands halted; leaving the scope then kills it. Checks that fail
 * throw through require.
 */
#include "process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/platform/system.h"
#include "engine/platform/window.h"
#include "report.h"
#include "support/udp_relay.h"

namespace zul::bench {

ForkedCopy::ForkedCopy(const std::function<bool()>& run) : id_(fork()) {
  require(id_ >= 0, "a process can be started");
  if (id_ > 0) return;
  // The child dies with its parent even when no destructor runs, and the setting outlasts the
  // execl in runToFirstFrame.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    if (run()) _exit(EXIT_SUCCESS);
  } catch (const std::exception& error) {
    logLine(error.what());
  }
  // Skips the exit handlers and buffered output that the child inherited from its parent.
  _exit(EXIT_FAILURE);
}

ForkedCopy::~ForkedCopy() {
  if (id_ == 0) return;
  kill(id_, SIGKILL);
  wait();
}

int ForkedCopy::wait() {
  int status = 0;
  waitpid(id_, &status, WUNTRACED);
  // A halted child keeps its id, as it must still be killed. One that has ended is reaped, and its
  // number may go to a stranger, so the destructor must not signal it.
  if (!WIFSTOPPED(status)) id_ = 0;
  return status;
}

bool ForkedCopy::succeeds() {
  return wait() == 0;
}

bool ForkedCopy::halts() {
  const int status = wait();
  return WIFSTOPPED(status);
}

double residentMemory(pid_t process) {
  long pages = 0;
  long residentPages = 0;
  // Both counts are in pages. If the process is gone, the second stays 0 and the check below
  // throws.
  std::ifstream("/proc/" + std::to_string(process) + "/statm") >> pages >> residentPages;
  require(residentPages > 0, "a process's memory can be read");
  return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / 1e6;
}

ShaderCache::ShaderCache() : folder_(std::filesystem::temp_directory_path() / "zul-shaders-XXXXXX") {
  require(mkdtemp(folder_.data()) != nullptr, "a folder for the shader cache can be made");
}

ShaderCache::~ShaderCache() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void ShaderCache::use() const {
  setenv("MESA_SHADER_CACHE_DIR", folder_.c_str(), 1);
}

namespace {

// In seconds, summed over the cores.
double machineBusyTime() {
  std::string cpu;
  double user = 0, nice = 0, system = 0, idle = 0, waiting = 0, interrupts = 0, softInterrupts = 0, stolen = 0;
  std::ifstream("/proc/stat") >> cpu >> user >> nice >> system >> idle >> waiting >> interrupts >> softInterrupts >>
      stolen;
  require(cpu == "cpu", "the machine's processor time can be read");
  return (user + nice + system + interrupts + softInterrupts + stolen) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ownTime() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace

OtherWork::OtherWork() : start_(wallTime()), machineBusy_(machineBusyTime()), own_(ownTime()) {}

double OtherWork::cores() const {
  // If the machine was busy for 7 s and this process for 4 s over 2 s of real time, others took
  // 1.5 cores.
  const double others = (machineBusyTime() - machineBusy_) - (ownTime() - own_);
  return std::max(0.0, others / (wallTime() - start_));
}

FirstFrame runToFirstFrame(const char* program) {
  const std::filesystem::path folder = assetFolder().parent_path();
  const double start = wallTime();
  ForkedCopy process([&] {
    setenv("LD_PRELOAD", (folder / "zul-stop-at-first-frame.so").c_str(), 1);
    // Returns only on failure, so the child then exits instead of halting, and the check below
    // throws.
    return execl((folder / program).c_str(), program, nullptr) == 0;
  });
  require(process.halts(), std::string(program) + " shows a frame");
  return {wallTime() - start, residentMemory(process.id())};
}

}  // namespace zul::bench
