// Plays named clips on an object and its children. A clip's values are absolute, and stay when it ends.
#pragma once

#include <optional>

#include "engine/clip_playback.h"

namespace kolvash {

class Animator : public Component {
public:
  /// Plays from its start whenever the object is shown; for a panel that pops in, or an idle motion.
  std::string playOnShow;
  /// Goes on in a pause.
  bool unscaled = false;
  /// Nothing that is tapped or read depends on it, so it is posed only when it is drawn.
  bool decorative = false;

  Animator& add(std::string name, Clip clip);
  /// From its start, also on a hidden object: the clip is at its right moment when the object shows.
  /// An unknown name is a fault.
  void play(std::string_view name);
  const std::string& current() const { return current_; }

protected:
  void onEnable() override;
  void lateUpdate() override;
  void pose() override;

private:
  double now() const;
  void advance();

  ClipSet clips_;
  std::string current_;
  /// Empty once the clip has reached its last pose.
  std::optional<ClipPlayback> playback_;
  double startTime_ = 0;
};

/// Gives the object an animator that plays one decorative clip whenever the object is shown.
Animator& animate(Object& object, Clip clip);

}  // namespace kolvash
