// The three sound switches: what each is stored under, and how the mixer follows it.
#pragma once

#include "engine/audio.h"

namespace kolvash {

/// When it starts, it brings the mixer in line with the stored switches.
class AudioSetting : public Component {
public:
  static constexpr MixerGroup switches[] = {MixerGroup::Voices, MixerGroup::Music, MixerGroup::Effects};

  bool isOn(MixerGroup group) const;
  /// Stores the switch and fades its sounds in or out.
  void turn(MixerGroup group, bool on);

protected:
  void start() override;

private:
  void apply(MixerGroup group);
};

}  // namespace kolvash
