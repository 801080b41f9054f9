// A cut-out figure with named clips, whose values are relative to the pose that it was built in.
#pragma once

#include <optional>

#include "engine/clip_playback.h"

namespace kolvash {

/// It is posed only when it is drawn, so its tracks should move children and nothing that rules read.
class Skeleton : public Component {
public:
  /// Figures on one rig share their clips.
  explicit Skeleton(std::shared_ptr<const ClipSet> clips) : clips_(std::move(clips)) {}

  /// Seconds added to a looping clip's time, so that a crowd does not breathe and blink as one.
  float phase = 0;

  /// Asking for the clip that is playing does not restart it. An unknown name is a fault.
  void play(std::string_view name);
  const std::string& current() const { return current_; }

protected:
  void pose() override;

private:
  std::shared_ptr<const ClipSet> clips_;
  std::string current_;
  std::optional<ClipPlayback> playback_;
  double startTime_ = 0;
};

}  // namespace kolvash
