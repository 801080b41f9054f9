// The modal panel: a tiled frame with a title ribbon that pops in over a dimmed screen.
#pragma once

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/label.h"
#include "shell/layers.h"

namespace kolvash::kit {

/// Showing its object opens it and hiding it closes it at once. Its animator runs in a pause too, and has
/// the clips "closePanel" and "CloseAnim", during which the panel takes no taps.
class Panel : public Component {
public:
  /// The parent of the content, with its origin in the middle of the frame. The frame is 30 units thick
  /// and the ribbon covers the top 50.
  Ref<Object> body;
  Ref<Label> title;
  Ref<Animator> animator;
  /// Calls `close` unless it is given another action. The Back key presses it. Empty when not closable.
  Ref<Button> closeButton;

  void open();
  /// Shrinks away, then hides its object.
  void close();

protected:
  void onEnable() override;
  void onDisable() override;
  /// Under another panel its ribbon and close button are out of sight, so that only the topmost's show.
  void lateUpdate() override;
  void adjust(Placement& placement) const override;

private:
  Routine hideWhenGone();
  bool closing() const;
  bool covered() const;

  /// The count of panels opened and closed when it last looked at what lies over it.
  long looked_ = -1;
};

struct PanelLook {
  /// Up to 1200 by 640.
  Vec2 size{680, 460};
  bool closable = true;
  int layer = layers::Panel;
};

/// Hidden at first. Of two panels on one layer, the one added later or with the higher `order` is on top.
/// Paths: `name`/body/close and `name`/body/title.
Panel& addPanel(Object& parent, std::string name, std::string title, const PanelLook& look = {});

/// A text on a red ribbon, which is its sibling `name` + "Ribbon".
Label& addRibbon(Object& parent, std::string name, std::string text, Vec2 at, float width = 360);
/// Dims the whole stage and swallows taps.
Object& addDimmer(Object& parent, std::string name = "dim");

}  // namespace kolvash::kit
