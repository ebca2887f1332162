#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace zul {

// Another program, which does not outlive this object or this process.
class ChildProgram {
 public:
  // `command` may begin with NAME=value words, as in a shell.
  explicit ChildProgram(std::vector<std::string> command);
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;
  ~ChildProgram();

  bool running();
  // Waits for the next line of its standard output. Empty once it has ended.
  std::string readLine() const;
  // Both wait for its end, and tell whether it reported success.
  bool finish();
  bool askToQuit();

 private:
  pid_t id_ = 0;
  int output_ = -1;
  int status_ = 0;
};

}  // namespace zul
