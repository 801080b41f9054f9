/*
 * Runs child programs whose standard output and errors share one pipe, which the parent reads line
 * by line. The constructor starts the child, `line` and `await` consume its words, and the
 * destructor ends it. The ids of started children stand in one set under a mutex, so that
 * `killEveryProcess` can reach them without their objects.
 */
#include "bench/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>

namespace kolvash::bench {
namespace {

std::mutex runningLock;
std::set<pid_t> running;

}  // namespace

Process::Process(std::vector<std::string> command) : name_(command.front()) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("can't make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
    // The copies lose the close-on-exec flag, so the child keeps these two streams and not the
    // pipe's own ends.
    posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
  }
  const int error = posix_spawnp(&id_, name_.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held this end open, reading would never meet the end of the file.
  close(ends[1]);
  if (error) {
    close(ends[0]);
    throw std::runtime_error("can't start " + name_);
  }
  output_ = fdopen(ends[0], "r");
  const std::scoped_lock lock(runningLock);
  running.insert(id_);
}

Process::~Process() {
  // Reading on to the end keeps the child from blocking on a full pipe before it can exit.
  kill(id_, SIGTERM);
  while (line()) continue;
  waitpid(id_, nullptr, 0);
  std::fclose(output_);
  const std::scoped_lock lock(runningLock);
  running.erase(id_);
}

void killEveryProcess() {
  const std::scoped_lock lock(runningLock);
  for (const pid_t id : running) kill(id, SIGKILL);
}

std::optional<std::string> Process::line() {
  // A line longer than 4095 characters comes in pieces.
  char text[4096];
  if (!std::fgets(text, sizeof text, output_)) return std::nullopt;
  return text;
}

std::string Process::await(const std::string& text) {
  std::string last;
  while (const auto said = line()) {
    if (said->find(text) != std::string::npos) return *said;
    last = *said;
  }
  throw std::runtime_error(name_ + " never said \"" + text + "\": " + last);
}

double Process::cpuSeconds() const {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &used) != 0) {
    throw std::runtime_error("can't read the processor time of " + name_);
  }
  return used.tv_sec + used.tv_nsec / 1e9;
}

std::string besideThisProgram(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

}  // namespace kolvash::bench
