// kolvash-monkey: tries to break the game.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "drive/temporary_folder.h"
#include "monkey/process.h"
#include "monkey/trials.h"

namespace kolvash::monkey {
namespace {

void printLastActions(const Trail& trail) {
  for (long line = std::max(0L, trail.noted - Trail::kept); line < trail.noted; ++line) {
    fmt::print(stderr, "  {}\n", trail.lines[line % Trail::kept].data());
  }
}

// Only trials that kill raise the number of kills, so it tells which set of totals has a meaning.
void printTotals(const Trail& trail) {
  if (trail.kills > 0) {
    fmt::print(
        "{} kills, {} inside a commit; {} purchases, {} levels and {} gift answers kept, {} restarts "
        "with gifts still offered\n",
        trail.kills, trail.killsInsideACommit, trail.purchases, trail.levelsFinished, trail.giftAnswers,
        trail.giftsStillOffered);
    return;
  }
  fmt::print("{} actions, {} simulated seconds, {} scenes, {} levels finished, {} walks to the map\n",
             trail.actions, trail.simulatedSeconds, trail.scenes, trail.levelsFinished, trail.walksToTheMap);
}

int run(int argc, char** argv) {
  // The names serve both as the list of allowed arguments and as the way to the function.
  const std::map<std::string, void (*)(const Trial&)> kinds{
      {"play", playAtRandom}, {"damaged", playDamagedSave}, {"kill", killWhilePlaying}};
  std::string kind, shot;
  int firstSeed = 0, trials = 1, actions = 1000;
  CLI::App app("Tries to break Kolvash. A trial that fails prints its seed and its last actions.");
  app.add_option("kind", kind, "Random play, a damaged save, or kills")
      ->required()
      ->check(CLI::IsMember(kinds));
  app.add_option("--seed", firstSeed, "The seed of the first trial")->check(CLI::NonNegativeNumber);
  app.add_option("--trials", trials, "How many trials, each with the next seed");
  app.add_option("--actions", actions, "Random actions in each trial");
  app.add_option("--shot", shot, "A PNG file for the screen of a failure");
  CLI11_PARSE(app, argc, argv);
  // As it was called, so that a failure tells how to repeat it with the same build.
  const std::string program = argv[0];
  // Must be resolved before the working folder changes below, or the picture would land in the
  // scratch folder and vanish with it.
  if (!shot.empty()) shot = std::filesystem::absolute(shot);

  // Here go the console's log and the folders that a crashed trial leaves.
  const TemporaryFolder scratch;
  std::filesystem::current_path(scratch.path());
  setenv("TMPDIR", scratch.path().c_str(), 1);

  // Shared with the children, so the last actions of a trial can still be read after it has
  // crashed.
  const Shared<Trail> trail;
  int failures = 0;
  for (int seed = firstSeed; seed < firstSeed + trials; ++seed) {
    // Only the noted lines start anew. The other counts add up over all trials for the totals.
    trail->noted = 0;
    // Each trial runs in a process of its own, so that a crash ends just that trial. An empty text
    // means that it passed.
    const std::string failure = Child([&] { kinds.at(kind)({seed, actions, *trail, shot}); }).failure();
    if (failure.empty()) continue;
    ++failures;
    printLastActions(*trail);
    fmt::print(stderr, "FAILED ({}): {} {} --seed {} --actions {}\n", failure, program, kind, seed, actions);
  }
  fmt::print("{} of {} trials failed: ", failures, trials);
  printTotals(*trail);
  // The exit code is 1 however many trials failed.
  return failures > 0;
}

}  // namespace
}  // namespace kolvash::monkey

int main(int argc, char** argv) { return kolvash::monkey::run(argc, argv); }
