// The game's two stores and the file behind them.
#pragma once

#include <optional>
#include <string>

#include "platform/store.h"

namespace kolvash {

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
};

}  // namespace kolvash
