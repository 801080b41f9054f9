/*
 * Holds the common pieces of the online panels: a panel with a picture beside a column of content,
 * and buttons whose labels are looked up by name. The other builders put their own content into
 * the returned picture and column.
 */
#include "scenes/online/pieces.h"

namespace kolvash {

PicturePanel addPicturePanel(Object& root, std::string name, const PicturePanelLook& look) {
  kit::Panel& panel =
      kit::addPanel(root, std::move(name), onlineText(root, look.title),
                    {.size = {860, look.height}, .closable = look.closable, .layer = look.layer});
  Object& niche = kit::addWell(*panel.body, "niche", {-238, -12}, {290, look.height - 116});
  kit::addGlow(niche, "glow", {}, 280);
  Object& picture = niche.addChild("picture");
  if (!look.sprite.empty()) kit::bob(addImage(picture, "art", look.sprite).object());
  kit::addSparkles(niche, "sparkles", {}, {240, look.height - 170}, 5);

  Object& column = panel.body->addChild("column", {158, 0});
  if (!look.hint.empty()) {
    // The hint follows the panel's height to stay near the top: at 440 it is at 220 - 122 = 98, at
    // 500 at 128.
    addLabel(column, "hint", onlineText(root, look.hint), {0, look.height / 2 - 122},
             kit::bodyText(26, {440, 116}));
  }
  return {panel, picture, column};
}

kit::TextButton addOnlineButton(Object& parent, std::string name, const std::string& text, Vec2 at,
                                const kit::ButtonLook& look, Button::Action action) {
  return kit::addButton(parent, std::move(name), onlineText(parent, text), at, look, std::move(action));
}

Button& addCollectButton(Object& parent, Vec2 at, const char* icon, Button::Action collect, bool onBack) {
  const kit::ButtonLook look{kit::Tone::Green, {240, 76}, icon};
  // The action is moved into the button, so `collect` must not be used after this line.
  Button& button = addOnlineButton(parent, "btnCollect", "collect", at, look, std::move(collect)).button;
  if (onBack) kit::pressOnBack(button);
  return button;
}

}  // namespace kolvash
