// Shows a text, which it holds in logical order and joins, wraps and orders when it is drawn.
#pragma once

#include "engine/object.h"
#include "engine/text_style.h"
#include "platform/display.h"

namespace kolvash {

class Label : public Component {
public:
  ~Label() override;

  TextStyle style;
  /// The text comes from outside (a player, a server, a log), so a missing glyph is no fault.
  bool foreign = false;
  /// Draws a text cursor at the end.
  bool caret = false;

  const std::string& text() const { return text_; }
  Label& setText(std::string text);
  /// The width and height of the text as it is set.
  Vec2 textSize() const;

protected:
  void draw(Painter& painter) override;

private:
  void releaseTexture();

  std::string text_;
  // The drawn text, kept until something about it changes.
  bool stale_ = true;
  TextureId texture_ = noTexture;
  TextStyle drawnStyle_;
  float drawnDensity_ = 0;
  Rect drawnArea_;
  Rect drawnCaret_;
};

/// A new child of `parent` with a label.
Label& addLabel(Object& parent, std::string name, std::string text, Vec2 at = {},
                const TextStyle& style = {});

}  // namespace kolvash
