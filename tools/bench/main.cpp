// Measures the game beside a floor, under Xvfb, and prints the figures as one JSON object.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stop_token>
#include <thread>

#include "bench/launches.h"
#include "bench/play.h"
#include "bench/process.h"
#include "drive/temporary_folder.h"

namespace kolvash::bench {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

/// The last level of each shop has the most customers and all the goods.
constexpr int playedLevels[] = {30, 60, 90};
constexpr int repeats = 9;
constexpr int sceneChanges = 200;

struct Report {
  Json figures = Json::object();
  Json raw = Json::object();
};

double rounded(double value) { return std::round(value * 100) / 100; }

double loadAverage() {
  double load = 0;
  getloadavg(&load, 1);
  return rounded(load);
}

/// Keeps the worst of the values that a figure is given.
void atWorst(Json& figure, double value) {
  if (figure.is_null() || value > figure.get<double>()) figure = rounded(value);
}

Json spreadOf(const Samples& frames) {
  return {{"frames", frames.size()},
          {"median_ms", rounded(median(frames))},
          {"p999_ms", rounded(percentile(frames, 0.999))},
          {"slowest_ms", rounded(percentile(frames, 1))}};
}

void measureFrames(Report& report) {
  for (const int level : playedLevels) {
    const PlayedLevel played = playDrawing(level);
    Json raw{{"game", spreadOf(played.frameMs)}, {"floor", spreadOf(played.floorFrameMs)}};
    for (const PlayedLevel::View& station : played.stations) {
      atWorst(report.figures["frame_ratio"], median(station.overFloor));
      raw["station_median_ms"].push_back(rounded(median(station.frameMs)));
    }
    atWorst(report.figures["worst_frame_ratio"], percentile(played.frameMs, 0.999) / median(played.frameMs));
    report.raw["level_" + std::to_string(level)] = raw;
  }
}

void measureStart(Report& report) {
  const TemporaryFolder late;
  writeLateSave(late.path());
  Samples floor, firstRun, laterRun;
  for (int i = 0; i < repeats; ++i) {
    floor.push_back(runFloor(0).launchMs);
    firstRun.push_back(launchGame(TemporaryFolder().path()));
    laterRun.push_back(launchGame(late.path()));
  }
  report.figures["start_ratio"] = rounded(std::max(median(firstRun), median(laterRun)) / median(floor));
  report.raw["launch_ms"] = {{"floor", rounded(median(floor))},
                             {"first_run", rounded(median(firstRun))},
                             {"late_save", rounded(median(laterRun))}};
}

void measureScenes(Report& report) {
  Samples floor;
  std::map<std::string, Samples> loads;
  for (int i = 0; i < repeats; ++i) {
    floor.push_back(runFloor(0).launchMs);
    // A process of its own has no warm memory from the tours before.
    Process tour({besideThisProgram("kolvash-bench"), "--one-tour"});
    const Json times = Json::parse(tour.await("{"));
    for (const auto& [scene, time] : times.items()) loads[scene].push_back(time);
  }
  Json& raw = report.raw["scene_load_ms"] = {{"floor_launch", rounded(median(floor))}};
  for (const auto& [scene, times] : loads) {
    atWorst(report.figures["scene_change_ratio"], median(times) / median(floor));
    raw[scene] = rounded(median(times));
  }
}

void measureSimulation(Report& report) {
  Samples speeds;
  for (const int level : playedLevels) {
    speeds.push_back(
        std::round(median({simulationSpeed(level), simulationSpeed(level), simulationSpeed(level)})));
  }
  report.figures["simulation_speed"] = std::ranges::min(speeds);
  report.raw["simulation_speeds"] = speeds;
}

/// The game's peak is this whole process's, over all that it has measured so far.
void measureMemory(Report& report) {
  const auto [rounds, allocated] = memoryOverSceneChanges(sceneChanges);
  const double floor = runFloor(100).peakMb, game = megabytes("VmHWM:");
  report.figures["memory_over_floor_mb"] = rounded(game - floor);
  report.figures["memory_growth_mb"] = rounded(rounds.back() - rounds.front());
  Json& raw = report.raw["memory_mb"] = {{"floor_peak", rounded(floor)}, {"game_peak", rounded(game)}};
  raw["allocated_growth"] = rounded(allocated.back() - allocated.front());
  for (const double resident : rounds) raw["after_each_round_of_scenes"].push_back(std::lround(resident));
}

void measureIdling(Report& report) {
  const CpuUse use = measureCpuUse(TemporaryFolder().path());
  report.figures["minimised_cpu_percent"] = rounded(100 * use.minimised);
  report.raw["shown_cpu_percent"] = rounded(100 * use.shown);
}

struct Measure {
  const char* name;
  void (*take)(Report&);
  /// Several times what it takes on a busy machine: past this, it is waiting for something that won't come.
  std::chrono::minutes bound;
};

constexpr Measure measures[] = {{"frames", measureFrames, 15min}, {"start", measureStart, 5min},
                                {"scenes", measureScenes, 5min},  {"simulation", measureSimulation, 10min},
                                {"memory", measureMemory, 10min}, {"idling", measureIdling, 2min}};

/// Stops the benchmark, and the programs that it started, with a failure once a measure has run past its
/// bound, so that a game that never reaches what is measured can't keep it going for good.
class Bound {
public:
  explicit Bound(const Measure& measure)
      : watch_([&measure](std::stop_token finished) {
          std::mutex mutex;
          std::unique_lock lock(mutex);
          std::condition_variable_any().wait_for(lock, finished, measure.bound, [] { return false; });
          if (finished.stop_requested()) return;
          std::cerr << "kolvash-bench: the measure \"" << measure.name << "\" did not finish within "
                    << measure.bound.count() << " min" << std::endl;
          killEveryProcess();
          _exit(1);
        }) {}

private:
  std::jthread watch_;
};

/// Without -noreset the server would start afresh between two programs, at the cost of the second.
[[noreturn]] void startAgainUnderXvfb(int argc, char** argv) {
  const std::string self = besideThisProgram("kolvash-bench");
  std::vector<const char*> command{"xvfb-run", "--auto-servernum",
                                   "--server-args=-noreset -screen 0 1280x720x24", self.c_str(),
                                   "--this-display"};
  command.insert(command.end(), argv + 1, argv + argc + 1);
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  execvp(command[0], const_cast<char**>(command.data()));
  throw std::runtime_error("can't start xvfb-run");
}

int run(int argc, char** argv) {
  std::vector<std::string> names, only;
  for (const auto& measure : measures) names.push_back(measure.name);
  bool thisDisplay = false, oneTour = false;
  CLI::App app(
      "Measures Kolvash beside a bare SDL program. It takes a few minutes and wants an idle machine.");
  app.add_option("--only", only, "Take these measures alone")->check(CLI::IsMember(names));
  app.add_flag("--this-display", thisDisplay, "Use the present display in place of a new Xvfb");
  app.add_flag("--one-tour", oneTour)->group("");
  CLI11_PARSE(app, argc, argv);
  if (oneTour) {
    std::cout << Json(timeSceneLoads()) << '\n';
    return 0;
  }
  if (!thisDisplay) startAgainUnderXvfb(argc, argv);

  // Where there is no vsync SDL sleeps in its place, which would hide what a frame costs.
  setenv("SDL_RENDER_VSYNC", "0", 1);
  Report report;
  report.raw["load_average_before"] = loadAverage();
  for (const Measure& measure : measures) {
    if (!only.empty() && !std::ranges::count(only, measure.name)) continue;
    const Bound bound(measure);
    measure.take(report);
  }
  report.raw["load_average_after"] = loadAverage();
  report.figures["raw"] = report.raw;
  std::cout << report.figures << '\n';
  return 0;
}

}  // namespace
}  // namespace kolvash::bench

int main(int argc, char** argv) {
  try {
    return kolvash::bench::run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "kolvash-bench: " << error.what() << '\n';
    return 1;
  }
}
