// Bakes scores into WAV files, and gathers their indexes into the one the game reads.
#pragma once

#include "support.h"

namespace kolvash::bake {

/// Writes a WAV file for each tune, and an `index` of their names and lengths, into `folder`.
void bakeSounds(const fs::path& score, const fs::path& folder);

/// Writes `root`/index from the baked folders of these names. A name used twice is an error.
void indexSounds(const fs::path& root, const std::vector<std::string>& folders);

}  // namespace kolvash::bake
