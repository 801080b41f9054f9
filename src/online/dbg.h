// The file logger: stamps a line with the time and appends it to two files and to the game's log.
#pragma once

#include <string>

#include "engine/component.h"

namespace kolvash {

class Dbg : public Component {
public:
  /// Relative to the data folder.
  std::string LogFile = "log.txt";
  bool EchoToConsole = true;
  bool AddTimeStamp = true;

  /// The live logger, or null.
  static Dbg* Instance(Game& game);
  /// Without a live logger, the message goes to the game's log alone.
  static void Trace(Game& game, const std::string& message);
  /// False when a file could not be written.
  bool Write(const std::string& message);

protected:
  void awake() override;
  void onDestroy() override;

private:
  std::string outputPath();

  /// `LogFile` could be opened, and no line has failed to reach it since.
  bool outputOpen_ = false;
};

/// Appends a line to a file of the data folder, which is kept to a size and to its owner; false when it
/// can't.
bool appendToDataFile(Game& game, const std::string& name, const std::string& line);

}  // namespace kolvash
