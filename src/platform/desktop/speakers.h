// The computer's sound device, and silence for when there is none.
#pragma once

#include <memory>

#include "platform/speaker.h"

namespace kolvash {

class SilentSpeaker : public Speaker {
public:
  Voice play(const std::string&, float, float, bool) override { return ++lastVoice_; }
  void setVolume(Voice, float) override {}
  void setPaused(Voice, bool) override {}
  void stop(Voice) override {}

private:
  Voice lastVoice_ = 0;
};

/// Silent when the computer has no sound device.
std::unique_ptr<Speaker> openSpeaker();

}  // namespace kolvash
