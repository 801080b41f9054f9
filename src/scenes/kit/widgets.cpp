/*
 * Builds the smaller pieces of the interface, from cards and counters to scroll lists and input
 * fields, as children of a given parent. Most are a stretched sprite with a label or icon laid out
 * from the requested size. Results that the caller must update later, such as a value label, a
 * fill or the lit stars, come back as references or in a small struct. Movement is left to the
 * helpers in the effects code.
 */
#include "scenes/kit/widgets.h"

#include "engine/slider.h"
#include "engine/stage.h"
#include "scenes/kit/effects.h"

namespace kolvash::kit {

Image& addIcon(Object& parent, std::string name, std::string_view sprite, Vec2 at, float side) {
  return addImage(parent, std::move(name), sprite, at).fitInto({side, side});
}

Object& addCard(Object& parent, std::string name, Vec2 at, Vec2 size) {
  return addImage(parent, std::move(name), "ui/card", at, size).object();
}

Object& addWell(Object& parent, std::string name, Vec2 at, Vec2 size) {
  return addImage(parent, std::move(name), "ui/well", at, size).object();
}

Image& addPlate(Object& parent, std::string name, Color color, Vec2 at, Vec2 size) {
  Image& plate = addImage(parent, std::move(name), "ui/plate", at, size);
  plate.color = color;
  return plate;
}

Labelled addCounter(Object& parent, std::string name, std::string_view icon, Vec2 at, float width) {
  Object& pill = addImage(parent, std::move(name), "ui/pill", at, Vec2{width, 52}).object();
  // The icon's square of 60 is taller than the pill's 52, so it can stick out. At width 160 it is
  // centred at x = -64, and the value has a box 98 wide, shifted 18 to the right to clear it.
  addIcon(pill, "icon", icon, {16 - width / 2, 1}, 60);
  return {pill, addLabel(pill, "value", "", {18, 0}, bodyText(27, {width - 62, 48}))};
}

Labelled addBadge(Object& parent, std::string name, Vec2 at, std::string text) {
  Object& badge = addImage(parent, std::move(name), "ui/badge", at).object();
  pulse(badge, 0.12f);
  return {badge, addLabel(badge, "label", std::move(text), {}, {.size = 21, .color = white})};
}

Labelled addSign(Object& parent, std::string name, std::string text, Vec2 at, Vec2 size) {
  Object& board = addImage(parent, std::move(name), "ui/sign", at, size).object();
  const TextStyle style = outlinedText(std::clamp(size.y * 0.45f, 20.f, 32.f), size - Vec2{24, 4});
  return {board, addLabel(board, "label", std::move(text), {0, 3}, style)};
}

Labelled addSpeechBox(Object& parent, std::string name, std::string text, Vec2 at, Vec2 size, Tail tail,
                      float tailShift) {
  Object& box = addImage(parent, std::move(name), "ui/speech", at, size).object();
  if (tail == Tail::Down) {
    // `tailShift` runs along the edge that carries the tail: sideways here, up or down for a side
    // tail. The tail overlaps the box a little, so no gap shows.
    addImage(box, "tail", "ui/speech-tail", {tailShift, 6 - size.y / 2});
  } else if (tail != Tail::None) {
    const float side = tail == Tail::Left ? -1 : 1;
    // The unrotated sprite serves as the downward tail, so -90 turns it to the left and 90 to the
    // right.
    addImage(box, "tail", "ui/speech-tail", {side * (size.x / 2 - 2), tailShift}).object().rotation =
        side * 90;
  }
  popOnShow(box, 0.8f);
  return {box, addLabel(box, "text", std::move(text), {0, 3}, bodyText(26, size - Vec2{44, 24}))};
}

ProgressBar addProgressBar(Object& parent, std::string name, Vec2 at, Vec2 size, Tone tone) {
  Object& track = addImage(parent, std::move(name), "ui/track", at, size).object();
  Image& fill = addImage(track, "fill", toned("ui/fill", tone), {}, size - Vec2{10, 10});
  fill.fillAmount = 0;
  // The text has no box to shrink into, so its size comes from the bar's height alone: 40 gives
  // 23.2, and 30 gives the minimum of 20.
  return {track, fill, addLabel(track, "label", "", {}, outlinedText(std::max(20.f, size.y * 0.58f)))};
}

void Stars::show(int count) const {
  // Lights stars in the order they were added. A count of 0 or less hides them all, and one above
  // the number of stars lights them all.
  for (int i = 0; i < std::ssize(lit); ++i) lit[i]->setShown(i < count);
}

Stars addStars(Object& parent, std::string name, Vec2 at, float side, bool arched) {
  Stars stars{parent.addChild(std::move(name), at), {}};
  const std::string sprite = side > 64 ? "ui/big-star" : "icon/star";
  // The first star is the rightmost, as a right-to-left reader counts.
  for (const int place : {1, 0, -1}) {
    // With `side` 100 the stars stand at x = 102, 0 and -102 and are named star1 to star3 in that
    // order. When arched, the middle one is raised by 22 and the outer ones lean outwards by 14
    // degrees.
    const Vec2 spot{place * side * 1.02f, arched && place == 0 ? side * 0.22f : 0};
    Object& socket =
        addIcon(stars.object, "star" + std::to_string(2 - place), sprite + "-grey", spot, side).object();
    if (arched) socket.rotation = place * -14.f;
    // The gold star is a child of its grey socket, so it follows the socket's place and tilt, and
    // the grey one stays behind when it is hidden.
    Object& gold = addImage(socket, "lit", sprite).object().hide();
    popOnShow(gold, 2);
    stars.lit.push_back(&gold);
  }
  return stars;
}

ScrollList addScrollList(Object& parent, std::string name, Vec2 at, Vec2 size, int rows, float rowHeight) {
  // `name` is copied and not moved, because the scrollbar's name is built from it below.
  Object& object = parent.addChild(name, at);
  auto& view = object.add<ScrollView>(size);
  Object& content = object.addChild("content");
  view.content = &content;
  view.contentSize = {size.x, rows * rowHeight};
  view.setVerticalPosition(1);
  // A list that fits its view gets no scrollbar.
  if (view.contentSize.y > size.y) {
    Object& bar = parent.addChild(name + "Scrollbar", at - Vec2{size.x / 2 + 12, 0});
    addPlate(bar, "track", Color::hex(0xe3bf84), {}, {12, size.y});
    auto& slider = bar.add<Slider>(Vec2{28, size.y});
    // The handle takes the share of the bar that the view takes of the content: a view of 400 over
    // content of 1200 gives 133. The minimum of 48 keeps it easy to grab in long lists.
    slider.handleLength = std::max(48.f, size.y * size.y / view.contentSize.y);
    slider.handle = &addPlate(bar, "handle", turquoise, {}, {16, slider.handleLength}).object();
    view.attachScrollbar(slider);
  }
  return {object, view, content, rowHeight};
}

InputField& addInputField(Object& parent, std::string name, std::string placeholder, Vec2 at, Vec2 size) {
  Object& box = addImage(parent, std::move(name), "ui/field", at, size).object();
  // Above a height of 90 the field is laid out for several lines: text starts at the top right and
  // long words may break. Lower fields centre theirs.
  const bool tall = size.y > 90;
  TextStyle style = bodyText(26, size - Vec2{32, tall ? 24.f : 8.f}, tall ? Align::Right : Align::Centre);
  style.top = style.breaksWords = tall;
  auto& field = box.add<InputField>(size);
  Object& window = box.addChild("window");
  // Clips the typed text to the inside of the frame. The placeholder hangs on `box` instead,
  // outside this mask.
  window.add<Mask>(size - Vec2{12, 8});
  field.label = &addLabel(window, "text", "", {}, style);
  // Changed only after the label has been made, so the placeholder shares its layout but not its
  // colour.
  style.color = softInk.withAlpha(0.65f);
  field.placeholder = &addLabel(box, "placeholder", std::move(placeholder), {}, style).object();
  return field;
}

}  // namespace kolvash::kit
