// A shop level with one tutorial still to be seen, and a player who checks each thing that it asks for.
#pragma once

#include <gmock/gmock.h>

#include "drive/bot.h"
#include "drive/pupil.h"
#include "level/main_class_core.h"
#include "support/tutorials.h"
#include "tutorial/core_mive_help.h"

namespace kolvash {

using Ids = std::vector<std::string>;

/// The tutorials' analytics ids so far.
inline Ids helpEvents(Driver& d) {
  Ids ids;
  std::ranges::copy_if(d.events(), back_inserter(ids), [](const auto& id) { return id.starts_with("help"); });
  return ids;
}

inline Ids numbered(const std::string& prefix, int first, int last) {
  Ids ids;
  for (int number = first; number <= last; ++number) ids.push_back(prefix + std::to_string(number));
  return ids;
}

class TaughtLevel : public testing::Test {
protected:
  TaughtLevel() { markTutorialsSeen(d.store()); }

  void enter(int level);
  void enter(int level, keys::Key unseen);
  /// Lets the bot play until the condition holds.
  void playUntil(const std::function<bool()>& condition);
  /// Plays through the next tutorial. Returns, step by step, the thing under the fingertip once the overlay
  /// is taken away, or "page" where a tap anywhere goes on.
  Ids follow();

  Driver d;
  CoreControllerFruit* hub = nullptr;
  CoreMiveHelp* help = nullptr;

private:
  std::string asked();
};

}  // namespace kolvash
