/*
 * Forks a child to run the work and keeps its wait status, from which the parent reads how it
 * ended.
 */
#include "monkey/process.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <stdexcept>

namespace kolvash::monkey {

Child::Child(const std::function<void()>& work) {
  // Output still buffered at the fork would be printed by both processes.
  std::fflush(nullptr);
  id_ = fork();
  if (id_ < 0) throw std::runtime_error("can't start a process");
  if (id_ > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  int status = 0;
  try {
    work();
  } catch (const std::exception& error) {
    fmt::print(stderr, "FAULT: {}\n", error.what());
    status = 1;
  }
  // The leak check runs at exit.
  std::exit(status);
}

// Once the child is reaped its id may be reused, so ended_ stops further waits and status_ keeps
// its value.
bool Child::reap(bool wait) { return ended_ = ended_ || waitpid(id_, &status_, wait ? 0 : WNOHANG) == id_; }

std::string Child::failure() {
  reap(true);
  if (WIFSIGNALED(status_)) return WTERMSIG(status_) == SIGALRM ? "it hung" : strsignal(WTERMSIG(status_));
  return WEXITSTATUS(status_) == 0 ? "" : fmt::format("exit status {}", WEXITSTATUS(status_));
}

bool Child::kill() {
  if (!running()) return false;
  ::kill(id_, SIGKILL);
  reap(true);
  // False if the child ended by itself between the check and the signal.
  return WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL;
}

}  // namespace kolvash::monkey
