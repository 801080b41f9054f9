// Bakes sheets into atlas pages, and gathers their indexes into the one the game reads.
#pragma once

#include "support.h"

namespace kolvash::bake {

/// Writes `index` and `pages` into `folder`.
void bakeAtlas(const fs::path& sheet, const fs::path& folder);

/// Writes `root`/index from the baked folders of these names. A name in two sheets is an error.
void indexAtlases(const fs::path& root, const std::vector<std::string>& folders);

}  // namespace kolvash::bake
