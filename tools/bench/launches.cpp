/*
 * Runs the floor and the game as separate processes and judges them by what they print and the
 * processor time they use. A launch is timed from before the process is created until an agreed
 * line appears. That line, and the order of the floor's figures after it, must therefore match
 * what the programs print.
 */
#include "bench/launches.h"

#include <thread>

#include "bench/process.h"

namespace kolvash::bench {
namespace {

constexpr const char* ready = "Main takes taps";

std::vector<std::string> gameCommand(const std::string& dataDir) {
  return {besideThisProgram("kolvash"), "--data-dir", dataDir, "--seed", "1", "--verbose"};
}

// Lets the game settle for half a second, then compares processor time with real time: 0.5 s used
// over 2000 ms gives 0.25.
double coreShare(const Process& game) {
  using namespace std::chrono_literals;
  std::this_thread::sleep_for(500ms);
  const Stopwatch watch;
  const double before = game.cpuSeconds();
  std::this_thread::sleep_for(2s);
  return (game.cpuSeconds() - before) * 1000 / watch.milliseconds();
}

}  // namespace

FloorRun runFloor(int frames) {
  const Stopwatch watch;
  Process floor({besideThisProgram("kolvash-floor"), std::to_string(frames)});
  floor.await("first frame");
  FloorRun run{.launchMs = watch.milliseconds()};
  run.peakMb = std::stod(floor.line().value());
  while (const auto line = floor.line()) run.frameMs.push_back(std::stod(*line));
  return run;
}

double launchGame(const std::string& dataDir) {
  const Stopwatch watch;
  Process game(gameCommand(dataDir));
  game.await(ready);
  return watch.milliseconds();
}

CpuUse measureCpuUse(const std::string& dataDir) {
  Process game(gameCommand(dataDir));
  game.await(ready);
  CpuUse use{.shown = coreShare(game)};
  // Xvfb has no window manager. Unmapping the window is what one does to minimise it.
  Process tool({"xdotool", "search", "--name", "^Kolvash$", "windowunmap", "--sync"});
  // Any line of output counts as a failure, since the second measurement means nothing unless the
  // window was unmapped.
  if (const auto complaint = tool.line()) throw std::runtime_error("xdotool: " + *complaint);
  use.minimised = coreShare(game);
  return use;
}

}  // namespace kolvash::bench
