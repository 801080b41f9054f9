// Reads an ABC file and turns each tune, in each of its variants, into a tune that stands alone.
#pragma once

#include <array>

#include "support.h"

namespace kolvash::bake {

struct Tune {
  std::string name;
  std::string abc;
  bool loop = false;
  int channels = 1;
  /// Decibels above the loudness that all sounds share.
  double gain = 0;
  /// Cents above equal temperament, from C to B.
  std::array<double, 12> tuning{};
  /// A SoX effects chain.
  std::vector<std::string> effects{};
};

std::vector<Tune> readScore(const fs::path& score);

}  // namespace kolvash::bake
