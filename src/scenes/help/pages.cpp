/*
 * Turns the tutorials' text data into hidden speech boxes: pagesOf reads a named list, and addPage
 * lays out one of its entries, with the words beside the picture if there is one.
 */
#include "scenes/help/pages.h"

#include "engine/game.h"
#include "scenes/kit/effects.h"

namespace kolvash::help {
namespace {

constexpr float pictureSide = 84;

// Odd stars open a coloured span and even ones close it; a last star without a partner leaves the
// colour on. Going byte by byte suits UTF-8, where a star's byte is never part of another
// character.
std::string withColorSpans(std::string_view text) {
  std::string marked;
  bool inside = false;
  for (const char byte : text) {
    if (byte != '*') {
      marked += byte;
      continue;
    }
    inside = !inside;
    marked += inside ? "<color=#d23c28>" : "</color>";
  }
  return marked;
}

}  // namespace

std::vector<DataNode> pagesOf(Game& game, std::string_view list) {
  return game.data("texts/help.json")[list].items();
}

Object& addPage(Object& parent, std::string name, const DataNode& page, Vec2 at, const PageLook& look) {
  const kit::Labelled box =
      kit::addSpeechBox(parent, std::move(name), "", at, look.size, look.tail, look.tailShift);
  Object& content = box.object.hide().addChild("content");
  // In a box 470 wide the picture covers -215 to -131 and the words -123 to 215: 20 free at either
  // edge, 8 between.
  const float taken = page.has("picture") ? pictureSide + 8 : 0;
  if (taken > 0) {
    kit::addIcon(content, "picture", page["picture"].text(), {20 + (pictureSide - look.size.x) / 2, 2},
                 pictureSide);
  }
  TextStyle style = kit::bodyText(look.textSize, look.size - Vec2{40 + taken, 30});
  style.colorSpans = true;
  addLabel(content, "words", withColorSpans(page["text"].text()), {taken / 2, 2}, style);
  return box.object;
}

Object& addGoOnHint(Object& parent) {
  Object& hint = parent.addChild("hint");
  Object& plate = kit::addPlate(hint, "plate", kit::lapis, {}, {262, 40}).object();
  addLabel(plate, "text", parent.game().text("help.tapToGoOn"), {14, 2}, {.size = 20, .color = kit::white});
  kit::addIcon(plate, "finger", "icon/hand", {-118, 16}, 34);
  kit::pulse(plate, 0.05f);
  return hint;
}

}  // namespace kolvash::help
