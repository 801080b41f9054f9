// A player who does what the tutorials ask, in any scene, by taps alone.
#pragma once

#include "drive/driver.h"

namespace kolvash {

/// The fingertip of the tutorial's hand, while one shows.
std::optional<Vec2> fingertip(Driver& driver);
/// Where a tutorial wants a tap now: under its hand, or anywhere on a page that waits for one.
std::optional<Vec2> askedTap(Driver& driver);

/// Follows the open scene's tutorial to its end, and returns at once when none is under way. A tutorial
/// may end by starting to load another scene. In a shop level the bot does this as part of its play.
void followTutorial(Driver& driver);

}  // namespace kolvash
