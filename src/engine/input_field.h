// A text that the player types, shown on a label.
#pragma once

#include "engine/hit_area.h"
#include "platform/display.h"

namespace kolvash {

class Label;

class InputField : public Widget {
public:
  using Widget::Widget;

  Ref<Label> label;
  /// Shown while the field is empty and has no focus; optional.
  Ref<Object> placeholder;
  /// Shows a dot for each character.
  bool masked = false;
  bool digitsOnly = false;
  std::size_t characterLimit = 200;
  /// Called on Enter.
  std::function<void(const std::string&)> onSubmit;

  /// Digits are Latin, whichever kind was typed.
  std::string text() const;
  void setText(std::string_view text);

  void pointerDown(Vec2) override;
  void edit(const InputEvent& event);

protected:
  void lateUpdate() override;
  void onDisable() override;

private:
  void append(std::string_view text);

  std::u32string characters_;
};

}  // namespace kolvash
