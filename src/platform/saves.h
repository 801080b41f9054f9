// The game's two stores and the file behind them.
#pragma once

#include <optional>
#include <string>

#include "platform/store.h"

namespace kolvash {

/// What opening the saves had to get over, from the least to the worst.
enum class SaveRepair {
  None,
  /// Damage was set aside, and what it held came from the copy taken at the last start.
  FromGoodCopy,
  /// Damage was set aside, and some of what it held could not be recovered.
  PartlyLost,
  /// Nothing could be read, and the game begins afresh. What was damaged is kept.
  AllLost,
};

/// What keeps progress from being written.
enum class SaveTrouble {
  None,
  /// A write failed, for a reason the system didn't name, most often a disk that is full.
  Unknown,
  /// The disk is full, or the player's share of it.
  NoRoom,
  /// The disk or the folder can only be read.
  ReadOnly,
  /// Another game saved in the folder while this one couldn't have it, so this one writes nothing over that.
  /// It stays so: the game ends.
  OtherGame,
};

class Saves {
public:
  virtual ~Saves() = default;

  /// Writes the changes of both stores as one transaction. On failure it returns the reason and keeps
  /// the changes for the next call.
  virtual std::optional<std::string> commit() = 0;

  /// Tamper-resistant: all progress.
  Store progress;
  /// In the clear: the cloud account's bookkeeping.
  Store plain;
  /// Set when the saves are opened; whoever tells the player puts it back to None.
  SaveRepair repair = SaveRepair::None;
  /// Why the last commit failed; None after one that succeeded.
  SaveTrouble trouble = SaveTrouble::None;
};

}  // namespace kolvash
