// The kit's buttons. Each is a new child of `parent`; an icon is a sprite's name, such as "icon/play".
#pragma once

#include "engine/button.h"
#include "engine/image.h"
#include "engine/label.h"
#include "scenes/kit/style.h"
#include "shell/ui_controller.h"

namespace kolvash::kit {

struct TextButton {
  Object& object;
  Button& button;
  Image& face;
  Label& label;
  /// Has no sprite on a button without an icon.
  Image& icon;

  void setTone(Tone tone) const;
};

struct ButtonLook {
  Tone tone = Tone::Green;
  Vec2 size{220, 72};
  std::string icon{};
};

TextButton addButton(Object& parent, std::string name, std::string text, Vec2 at, const ButtonLook& look = {},
                     Button::Action action = {});

std::string iconOf(Currency currency);
TextButton addPriceButton(Object& parent, std::string name, Currency currency, int price, Vec2 at,
                          Button::Action action = {}, Vec2 size = {180, 68});

struct RoundButton {
  Object& object;
  Button& button;
  Image& face;
  Image& icon;
};

RoundButton addRoundButton(Object& parent, std::string name, std::string_view icon, Vec2 at,
                           Tone tone = Tone::Turquoise, Button::Action action = {}, float diameter = 80);
/// A word on a tag across the foot of a round button.
Label& addCaption(const RoundButton& button, std::string text);

TextButton addTab(Object& parent, std::string name, std::string text, Vec2 at, Button::Action action = {},
                  Vec2 size = {190, 64}, std::string icon = {});

/// The Back key presses this button whenever a finger could, so it never acts under a panel or a lock.
void pressOnBack(Button& button);
/// While the window is out of sight, its action runs whenever a finger could press it: a pause button, which
/// then stops the level as the player would, and only where the player could.
void pressWhenAway(Button& button);
/// While the object is live and on top, and `when` holds if it is given, the Back key does nothing at all:
/// for a panel that only its own answer may close. A panel or message over it takes the key as if it were
/// not there.
void holdBack(Object& object, std::function<bool()> when = {});

}  // namespace kolvash::kit
