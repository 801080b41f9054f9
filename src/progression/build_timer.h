// The countdown of an interior build as it is shown: time, bar and the button that ends it for gems.
#pragma once

#include "engine/button.h"
#include "engine/image.h"
#include "engine/label.h"

namespace kolvash {

struct BuildTimer {
  /// The group of the others.
  Ref<Object> objTimer;
  Ref<Label> txtTime;
  Ref<Image> imgSliderTime;
  Ref<Button> btnFinish;
  Ref<Label> txtBtnFinish;

  /// Shows `remaining` of `total` seconds. Returns the price of skipping what is left after this second,
  /// when skipping all would cost `gemForSkip`.
  int show(int remaining, int total, int gemForSkip) const;
};

}  // namespace kolvash
