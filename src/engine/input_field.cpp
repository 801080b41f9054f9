/*
 * Collects typed characters while the field holds the input's focus and passes them to a label on
 * late update. They are kept as code points, so the limit, the dots and Backspace count code
 * points, not bytes.
 */
#include "engine/input_field.h"

#include "engine/game.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/unicode.h"

namespace kolvash {

std::string InputField::text() const { return toUtf8(characters_); }

void InputField::setText(std::string_view text) {
  characters_.clear();
  append(text);
}

void InputField::append(std::string_view text) {
  for (const char32_t typed : toCodePoints(text)) {
    // Converted before the check, so that digits typed in another script can pass `digitsOnly`.
    const char32_t c = toLatinDigit(typed);
    const bool allowed = digitsOnly ? c >= U'0' && c <= U'9' : c >= U' ';
    if (allowed && characters_.size() < characterLimit) characters_ += c;
  }
}

void InputField::pointerDown(Vec2) { game().input().focus(this); }

void InputField::edit(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Enter) {
    // The focus goes before `onSubmit` runs, so a handler that focuses another field keeps that
    // focus.
    game().input().focus(nullptr);
    if (onSubmit) onSubmit(text());
    return;
  }
  if (event.kind == InputEvent::Kind::Text) {
    append(event.text);
  } else if (!characters_.empty()) {
    characters_.pop_back();
  }
}

void InputField::lateUpdate() {
  const bool focused = game().input().focused() == this;
  label->foreign = true;
  label->caret = focused && std::fmod(game().unscaledTime(), 1.0) < 0.6;
  label->setText(masked ? toUtf8(std::u32string(characters_.size(), U'•')) : text());
  if (placeholder) placeholder->setShown(characters_.empty() && !focused);
}

void InputField::onDisable() {
  if (game().input().focused() == this) game().input().focus(nullptr);
}

}  // namespace kolvash
