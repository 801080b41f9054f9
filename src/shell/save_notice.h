// Tells the player what had to be mended when the saves were opened, and when progress can't be written.
#pragma once

#include "engine/component.h"
#include "engine/label.h"
#include "engine/signal.h"

namespace kolvash {

class UIController;

class SaveNotice : public Component {
public:
  Ref<UIController> uiController;

protected:
  void start() override;
};

/// While the saves can't be written, says so and why at most once a minute, in any scene and over the loading
/// screen, and once more when the game ends, when what wasn't written is lost. The store keeps the changes
/// meanwhile and takes them all at the first write that succeeds. When another game saved in the folder
/// meanwhile, nothing more is written: it says so, and the game ends.
class SaveWarning : public Component {
public:
  /// Shown for a while each time; the scene places it.
  Ref<Object> banner;
  Ref<Label> text;

protected:
  void awake() override;

private:
  void failed();
  Routine tell(double seconds);

  Subscription failures_;
};

}  // namespace kolvash
