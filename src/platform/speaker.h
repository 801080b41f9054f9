// Plays sound files. The engine keeps track of what is playing; a speaker only makes it heard.
#pragma once

#include <string>

namespace kolvash {

class Speaker {
public:
  using Voice = int;

  virtual ~Speaker() = default;
  /// Returns a number that is never 0 and never used twice. Calls for a voice that has ended do nothing.
  virtual Voice play(const std::string& wavPath, float volume, float pitch, bool loop) = 0;
  virtual void setVolume(Voice voice, float volume) = 0;
  virtual void setPaused(Voice voice, bool paused) = 0;
  virtual void stop(Voice voice) = 0;
};

}  // namespace kolvash
