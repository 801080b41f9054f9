// The menu music, which plays on from scene to scene until a level stops it.
#pragma once

#include "engine/audio.h"

namespace kolvash {

/// Shares its object with the music's audio source.
class MainAudio : public Component {
public:
  /// The name and the tag of its object.
  static constexpr const char* id = "MainAudio";

protected:
  void start() override {
    object().keepAcrossScenes();
    if (const Ref music = object().get<AudioSource>(); !music->isPlaying()) music->play();
  }
};

}  // namespace kolvash
