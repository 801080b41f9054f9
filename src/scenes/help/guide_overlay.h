// The tutorial overlay of the map and the pre-level screens: the guide on a flying carpet, over a shade.
#pragma once

#include "engine/button.h"
#include "engine/data.h"

namespace kolvash::help {

class GuideOverlay {
public:
  /// The side of the guide on which a page lies.
  enum class Side { Left, Right };

  /// Hidden at first. Its buttons call `nextStep`.
  GuideOverlay(Object& root, Button::Action nextStep);

  Object& panel;
  Object& guide;
  /// Takes a tap anywhere.
  Object& goOn;

  /// A page moves with the guide, who faces it.
  Object& addPage(const DataNode& page, Side side = Side::Left, float rise = 0) const;
  std::vector<Object*> addPages(std::string_view list, Side side = Side::Left, float rise = 0) const;
  /// The original shines through the shade, and a tap on it also goes on.
  Button& addCopy(std::string name, Button& original, bool withHand = true) const;

private:
  Button::Action nextStep_;
};

}  // namespace kolvash::help
