/*
 * Decides whether a help is due from the level number and the help's stored key. The scripts write
 * these keys at or near their end, so a help broken off before that falls due again.
 */
#include "level/customer_fruit.h"
#include "shell/keys.h"
#include "tutorial/core_mive_help.h"

namespace kolvash {
namespace {

bool unseenAt(const CoreMiveHelp& help, int level, keys::Key seenKey) {
  return help.coreControll->customerFruit->levelNumber() == level && help.store().getInt(seenKey) == 0;
}

/// An introduction points at goods that go on sale with its level, so it can't run before that is open.
bool introducedAt(const CoreMiveHelp& help, int level, keys::Key seenKey) {
  // With level 31 on and a stored maxLevel of 30, the introduction isn't due.
  return unseenAt(help, level, seenKey) && help.store().getInt(keys::maxLevel) >= level;
}

}  // namespace

bool CoreMiveHelp::inLvl1() const { return introducedAt(*this, 1, keys::isSeenCoreHelpHyper1); }
bool CoreMiveHelp::inLvl3() const { return introducedAt(*this, 3, keys::isSeenCoreHelpHyper2); }
// The level tested is 31, whatever the name says.
bool CoreMiveHelp::inLvl41() const { return introducedAt(*this, 31, keys::isSeenCoreHelpMive); }
bool CoreMiveHelp::inLvl61() const { return introducedAt(*this, 61, keys::isSeenCoreHelpBotiq); }
bool CoreMiveHelp::shokolatHelpDue() const { return unseenAt(*this, 5, keys::isSeenCoreHelpShokolat); }
bool CoreMiveHelp::shagerdSariHelpDue() const { return unseenAt(*this, 8, keys::isSeenCoreHelpShagerdSari); }
bool CoreMiveHelp::tahvilAutoHelpDue() const { return unseenAt(*this, 15, keys::isSeenCoreHelpTahvilAuto); }
bool CoreMiveHelp::anam2XHelpDue() const { return unseenAt(*this, 20, keys::isSeenCoreHelpAnam2X); }

}  // namespace kolvash
