// The title picture, and the pieces of it that the home view shares.
#pragma once

#include "engine/image.h"

namespace kolvash {

/// Covers the whole stage; its lowest 110 units are left calm for a line of text.
Object& addTitlePicture(Object& parent);

/// The game's name on its enamel cartouche, 580 by 250 units.
Object& addLogo(Object& parent, Vec2 at, float scale);
/// An opaque backdrop: "day", "dusk", "rain", "snow" or "night". It is palest at the height `horizon`.
void addSky(Object& parent, std::string_view sky, float horizon);
/// Domes and windcatchers across the stage, standing at the height `foot`.
Object& addSkyline(Object& parent, float foot, Color color);
/// A string of flags across the stage.
void addBunting(Object& parent, float height);

}  // namespace kolvash
