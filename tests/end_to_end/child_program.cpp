/*
 * Runs a command in a child process and reads its standard output through a pipe. `id_` is the
 * child's number until a wait has collected it and 0 from then on, so that no later signal or wait
 * can hit another process given the same number. `status_` keeps what that one wait told.
 */
#include "end_to_end/child_program.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace zul {

ChildProgram::ChildProgram(std::vector<std::string> command) {
  // `env` puts leading NAME=value words into the environment and runs the rest.
  command.insert(command.begin(), "env");
  std::vector<char*> words(command.size() + 1);
  for (size_t i = 0; i < command.size(); ++i) words[i] = command[i].data();

  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("there is no pipe to be had");
  id_ = fork();
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDOUT_FILENO);
    execvp(words[0], words.data());
    _exit(EXIT_FAILURE);
  }
  // As long as this copy of the writing end stayed open, `readLine` could not see the end of the
  // output.
  close(ends[1]);
  output_ = ends[0];
  if (id_ < 0) throw std::runtime_error("there is no process to be had");
}

ChildProgram::~ChildProgram() {
  if (running()) kill(id_, SIGKILL);
  finish();
  close(output_);
}

bool ChildProgram::running() {
  if (id_ != 0 && waitpid(id_, &status_, WNOHANG) != 0) id_ = 0;
  return id_ != 0;
}

std::string ChildProgram::readLine() const {
  std::string line;
  for (char next = 0; read(output_, &next, 1) == 1 && next != '\n';) line += next;
  return line;
}

bool ChildProgram::finish() {
  if (id_ != 0) waitpid(std::exchange(id_, 0), &status_, 0);
  return status_ == 0;
}

bool ChildProgram::askToQuit() {
  if (running()) kill(id_, SIGTERM);
  return finish();
}

}  // namespace zul
