// The footprints that customers leave on the floor, and the mop's way through them.
#pragma once

#include <array>
#include <vector>

#include "engine/image.h"

namespace kolvash {

class Radepa : public Component {
public:
  static constexpr int slotCount = 12;
  /// A standing place's own slots and the wider range behind them; upper bounds are exclusive.
  struct Ranges {
    int begin = 0;
    int end = 0;
    int beginTotal = 0;
    int endTotal = 0;
  };

  std::array<Ref<Image>, slotCount> radepa;
  /// A man's and a woman's.
  std::array<const Sprite*, 2> sprRadepa{};
  Color clrFull;
  Color clrShadow;
  /// Footprints since the last mop, also those that found no free slot.
  int countRadepa = 0;

  Routine activeRadepa(int sex, Ranges ranges, float delay);
  /// The mops of the fruit shop and the boutique, and of the hypermarket. `stepTime` is the mopping
  /// assistant's column of the step times, `nesbat` the speed factor.
  Routine clean(std::vector<float> stepTime, float nesbat);
  Routine cleanHyper(std::vector<float> stepTime, float nesbat);

private:
  bool place(int sex, int begin, int end);
  void emptyFloor();

  std::array<bool, slotCount> status_{};
};

}  // namespace kolvash
