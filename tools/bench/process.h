// Another program, started and listened to.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace kolvash::bench {

class Process {
public:
  explicit Process(std::vector<std::string> command);
  /// Asks it to end, and waits until it has.
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  /// The next line of its output or its errors; nothing once it has ended.
  std::optional<std::string> line();
  /// The next line that contains `text`. Throws when it ends without one.
  std::string await(const std::string& text);
  /// The processor time of all its threads so far.
  double cpuSeconds() const;

private:
  std::string name_;
  int id_ = 0;
  std::FILE* output_ = nullptr;
};

/// Kills every program that a `Process` started and that has not ended, for a benchmark that must stop now.
void killEveryProcess();

/// The path of a program in the same folder as this one.
std::string besideThisProgram(const std::string& name);

}  // namespace kolvash::bench
