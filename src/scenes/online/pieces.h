// What the online panels have in common.
#pragma once

#include "scenes/kit/kit.h"

namespace kolvash {

/// A field of assets/data/texts/online.json.
inline std::string onlineText(Object& object, const std::string& field) {
  return object.game().text("online." + field);
}

/// A panel with a picture that floats on the left, and a few words beside it at the top.
struct PicturePanel {
  kit::Panel& panel;
  Object& picture;
  /// For the rest of the content: centred on the space to the right of the picture, 440 wide.
  Object& column;
};

struct PicturePanelLook {
  std::string title;
  std::string hint;
  /// Empty for a picture of the caller's own.
  std::string sprite;
  float height = 440;
  bool closable = true;
  int layer = layers::Panel;
};

/// `title` and `hint` name texts.
PicturePanel addPicturePanel(Object& root, std::string name, const PicturePanelLook& look);

/// `text` names a text.
kit::TextButton addOnlineButton(Object& parent, std::string name, const std::string& text, Vec2 at,
                                const kit::ButtonLook& look, Button::Action action);
/// The only way out of a prize's panel, so the Back key presses it: quitting would lose a dialled gift.
/// With `onBack`, the Back key collects too.
Button& addCollectButton(Object& parent, Vec2 at, const char* icon, Button::Action collect,
                         bool onBack = true);

}  // namespace kolvash
