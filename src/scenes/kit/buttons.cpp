/*
 * Builds buttons out of an image, a label, an icon and a `Button`, and ties buttons and panels to
 * the Back key. Price buttons and tabs are `addButton` with a preset look, while round buttons are
 * put together separately. The key handling lives in small components that poll the input in each
 * update, and the functions at the end attach them.
 */
#include "scenes/kit/buttons.h"

#include "engine/game.h"
#include "engine/input.h"
#include "engine/unicode.h"

namespace kolvash::kit {
namespace {

/// The kit's icons fit a square of this side.
constexpr float iconSide = 64;

class BackKey : public Component {
public:
  explicit BackKey(Button& button) : button_(button) {}

protected:
  void update() override {
    Input& input = game().input();
    if (!input.backPressed() || !input.reach(object())) return;
    // The key is taken before the press, so that whatever the action opens does not meet the same
    // key press again.
    input.takeBack();
    button_.pointerUp(true);
  }

private:
  Button& button_;
};

// Nothing here remembers that the action has run. It is called again in each update while the
// window is away and the button can be reached, so it should cover or hide the button, or bear
// being repeated.
class AwayKey : public Component {
public:
  explicit AwayKey(Button& button) : button_(button) {}

protected:
  void update() override {
    Input& input = game().input();
    // Without its click: nobody pressed it.
    if (input.away() && input.reach(object()) && button_.onClick) button_.onClick();
  }

private:
  Button& button_;
};

class BackHeld : public Component {
public:
  explicit BackHeld(std::function<bool()> when) : when_(std::move(when)) {}

protected:
  void update() override {
    Input& input = game().input();
    // `when_` is asked only after a Back press, and an empty one counts as true.
    if (input.backPressed() && (!when_ || when_()) && input.uncovered(object())) input.takeBack();
  }

private:
  std::function<bool()> when_;
};

}  // namespace

void TextButton::setTone(Tone tone) const {
  face.setSprite(toned("ui/button", tone));
  label.style.outlineColor = outlineOn(tone);
}

TextButton addButton(Object& parent, std::string name, std::string text, Vec2 at, const ButtonLook& look,
                     Button::Action action) {
  Image& face = addImage(parent, std::move(name), "", at, look.size);
  Object& object = face.object();
  // For the default 220 by 72 with an icon, `side` is 44.64: the icon is centred at x = 73.68, and
  // the label moves 22.32 to the left in a box 147.36 wide. Without an icon `side` is 0 and the
  // label is centred.
  const float side = look.icon.empty() ? 0 : std::min(look.size.y * 0.62f, 52.f);
  Image& icon = addImage(object, "icon", look.icon, {look.size.x / 2 - 14 - side / 2, 5});
  if (icon.sprite) icon.fitInto({side, side});
  const TextStyle style =
      outlinedText(std::clamp(look.size.y * 0.4f, 20.f, 38.f), {look.size.x - 28 - side, look.size.y - 8});
  const TextButton made{object, object.add<Button>(look.size, std::move(action)), face,
                        addLabel(object, "label", std::move(text), {-side / 2, 3}, style), icon};
  // The face was made without a sprite, so this call gives it its picture as well as the label's
  // outline.
  made.setTone(look.tone);
  return made;
}

std::string iconOf(Currency currency) { return currency == Currency::Coin ? "icon/coin" : "icon/gem"; }

TextButton addPriceButton(Object& parent, std::string name, Currency currency, int price, Vec2 at,
                          Button::Action action, Vec2 size) {
  const Tone tone = currency == Currency::Coin ? Tone::Green : Tone::Plum;
  return addButton(parent, std::move(name), amount(price), at, {tone, size, iconOf(currency)},
                   std::move(action));
}

RoundButton addRoundButton(Object& parent, std::string name, std::string_view icon, Vec2 at, Tone tone,
                           Button::Action action, float diameter) {
  Object& object = parent.addChild(std::move(name), at);
  Image& face = addImage(object, "face", toned("ui/round", tone));
  face.object().setScale(diameter / 80);
  Image& picture = addImage(object, "icon", icon, {0, diameter / 40});
  picture.object().setScale(diameter * 0.64f / iconSide);
  // Small buttons keep a touch area of 64: a diameter of 40 scales the face to 0.5 but still takes
  // taps over 64 by 64. The scale is set on the pictures and not on `object`, so it does not
  // shrink this area.
  const float reach = std::max(diameter, 64.f);
  return {object, object.add<Button>(Vec2{reach, reach}, std::move(action)), face, picture};
}

Label& addCaption(const RoundButton& button, std::string text) {
  // Measured from the touch area and not from the face: at diameter 80 the tag sits at y = -50.
  const Vec2 at{0, -button.button.size.y / 2 - 10};
  addImage(button.object, "tag", "ui/tag", at);
  return addLabel(button.object, "caption", std::move(text), at + Vec2{0, 1}, bodyText(20));
}

TextButton addTab(Object& parent, std::string name, std::string text, Vec2 at, Button::Action action,
                  Vec2 size, std::string icon) {
  return addButton(parent, std::move(name), std::move(text), at, {Tone::Turquoise, size, std::move(icon)},
                   std::move(action));
}

void pressOnBack(Button& button) { button.object().add<BackKey>(button); }

void pressWhenAway(Button& button) { button.object().add<AwayKey>(button); }

void holdBack(Object& object, std::function<bool()> when) { object.add<BackHeld>(std::move(when)); }

}  // namespace kolvash::kit
