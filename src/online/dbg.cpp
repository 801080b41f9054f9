/*
 * Keeps one live logger for the game, in a slot that `awake` fills and `onDestroy` clears. `Trace`
 * reaches it through that slot and passes the message to `Write`, which treats its two files
 * separately, so that trouble with one doesn't keep the line from the other.
 */
#include "online/dbg.h"

#include <filesystem>

#include "engine/game.h"
#include "platform/bounded_file.h"
#include "shell/moment.h"

namespace kolvash {
namespace {

struct LiveLogger {
  Dbg* Singleton = nullptr;
};

std::string stamped(Moment now, const std::string& message) {
  // Taking away the start of the day leaves the time of day, which is all that the stamp shows.
  const auto sinceMidnight = now - std::chrono::floor<std::chrono::days>(now);
  return "[" + clockText(sinceMidnight.count()) + "] " + message;
}

}  // namespace

bool appendToDataFile(Game& game, const std::string& name, const std::string& line) {
  return appendBounded(game.platform().dataDir + "/" + name, line + "\n");
}

Dbg* Dbg::Instance(Game& game) { return game.service<LiveLogger>().Singleton; }

void Dbg::awake() {
  // The first logger stays in place; a second one never opens its output file.
  if (Instance(game())) return logError("Multiple Dbg Singletons exist!");
  game().service<LiveLogger>().Singleton = this;
  // Appended to a line at a time, so that the file keeps to a size and to its owner.
  outputOpen_ = appendBounded(outputPath(), "");
  if (!outputOpen_) logError("Can't open " + LogFile);
}

std::string Dbg::outputPath() { return std::filesystem::path(game().platform().dataDir) / LogFile; }

void Dbg::onDestroy() {
  // A second logger that was turned away must not clear the first one's slot.
  if (Instance(game()) == this) game().service<LiveLogger>().Singleton = nullptr;
}

bool Dbg::Write(const std::string& message) {
  const std::string line = AddTimeStamp ? stamped(game().now(), message) : message;
  bool written = appendToDataFile(game(), "accesslog.txt", line);
  // The first failure ends the writing to `LogFile`; later lines go to the other file and the
  // console without trying it again.
  if (outputOpen_ && !appendBounded(outputPath(), line + "\n")) {
    outputOpen_ = false;
    written = false;
  }
  if (EchoToConsole) log(line);
  return written;
}

void Dbg::Trace(Game& game, const std::string& message) {
  if (Dbg* logger = Instance(game)) {
    logger->Write(message);
  } else {
    game.log(message);
  }
}

}  // namespace kolvash
