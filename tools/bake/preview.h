// A labelled contact sheet of a sheet's sprites, for whoever draws them.
#pragma once

#include "support.h"

namespace kolvash::bake {

/// Draws the sprites whose names contain `match`, each in its frame and with its pivot marked.
void preview(const fs::path& sheet, const fs::path& png, double scale, const std::string& match);

}  // namespace kolvash::bake
