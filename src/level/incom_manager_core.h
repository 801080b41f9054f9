// The income of a level: its bar, the coin animation, the three stars and the unlocking of the next level.
#pragma once

#include "level/core_controller_fruit.h"

namespace kolvash {

class AudioSource;
class BarScript;

class IncomManagerCore : public Component {
public:
  struct Star {
    int coinNeeded = 1;
    bool reached = false;
    /// Its place on the bar, which holds the three objects below.
    Ref<Object> marker;
    Ref<Object> starDeactive;
    Ref<Object> star;
    Ref<Object> starParticle;
    Ref<AudioSource> audio;
  };
  static constexpr float barWidth = 243.2f;

  Ref<CoreControllerFruit> hub;
  Ref<BarScript> coinBar;
  std::array<Star, 3> stars;
  Ref<Label> nowIncomeTxt;
  /// The pieces of the coin animation; `cash` marks a doubled tip.
  Ref<Object> coin;
  Ref<Object> particleCoin;
  Ref<Object> cash;
  Ref<AudioSource> coinCollectAudio;

  int totalIncome = 0;
  /// The latest payment, tip included.
  int eachCustomerIncome = 0;
  int tipAmount = 0;

  /// Follows a payment, which the caller has added to `totalIncome` and put into `eachCustomerIncome`.
  void addCoin(int indexStore);
  int starCount() const;
  void hideCoins();

protected:
  void start() override;

private:
  Routine coinAnimation(int indexStore);
  void award(int starIndex);
};

}  // namespace kolvash
