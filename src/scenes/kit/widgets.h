// The kit's smaller pieces. Each is a new child of `parent`.
#pragma once

#include <vector>

#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "scenes/kit/style.h"

namespace kolvash::kit {

/// Any sprite, scaled to fit a square.
Image& addIcon(Object& parent, std::string name, std::string_view sprite, Vec2 at, float side = 48);
/// A raised white card, and a sunken sandy area; both are parents for what lies on them.
Object& addCard(Object& parent, std::string name, Vec2 at, Vec2 size);
Object& addWell(Object& parent, std::string name, Vec2 at, Vec2 size);
/// A flat rounded rectangle in any colour.
Image& addPlate(Object& parent, std::string name, Color color, Vec2 at, Vec2 size);

/// A piece that shows one text.
struct Labelled {
  Object& object;
  Label& label;
};

/// A number on a cream pill, 52 high, with its icon on the left end.
Labelled addCounter(Object& parent, std::string name, std::string_view icon, Vec2 at, float width = 170);
/// A small red dot that throbs.
Labelled addBadge(Object& parent, std::string name, Vec2 at, std::string text = "!");
/// White words on a wooden board.
Labelled addSign(Object& parent, std::string name, std::string text, Vec2 at, Vec2 size);

enum class Tail { None, Down, Left, Right };
/// Pops in whenever it is shown. `tailShift` moves the tail along its side.
Labelled addSpeechBox(Object& parent, std::string name, std::string text, Vec2 at, Vec2 size,
                      Tail tail = Tail::Down, float tailShift = 0);

struct ProgressBar {
  Object& object;
  /// Set its `fillAmount`; it starts empty and fills from the left.
  Image& fill;
  /// Over the middle; empty at first.
  Label& label;
};
ProgressBar addProgressBar(Object& parent, std::string name, Vec2 at, Vec2 size = {300, 34},
                           Tone tone = Tone::Green);

struct Stars {
  Object& object;
  /// The gold stars over the grey ones, right to left; hidden at first, and each pops in when shown.
  std::vector<Object*> lit;

  void show(int count) const;
};
/// Three stars; when `arched`, the middle one is raised and the others lean outwards.
Stars addStars(Object& parent, std::string name, Vec2 at, float side = 48, bool arched = true);

struct ScrollList {
  Object& object;
  ScrollView& view;
  Object& content;
  float rowHeight;

  /// Where a row's centre lies in `content`, counting from the top.
  Vec2 row(int index) const { return {0, view.contentSize.y / 2 - (index + 0.5f) * rowHeight}; }
};
/// Starts at the top. The scrollbar lies just outside the left edge, when the rows don't all fit.
ScrollList addScrollList(Object& parent, std::string name, Vec2 at, Vec2 size, int rows, float rowHeight);

/// A field higher than 90 units wraps its text from the top.
InputField& addInputField(Object& parent, std::string name, std::string placeholder, Vec2 at,
                          Vec2 size = {400, 64});

}  // namespace kolvash::kit
