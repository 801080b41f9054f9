// The game's one source of chance: the same seed gives the same draws on every machine.
#pragma once

#include <cstdint>

namespace kolvash {

class Random {
public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// Uniform in [min, max); `min` when the range is empty.
  int range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
  }

  float between(float min, float max) {
    return min + (max - min) * static_cast<float>(next() >> 40) / (1 << 24);
  }

private:
  // SplitMix64.
  std::uint64_t next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace kolvash
