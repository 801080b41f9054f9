/*
 * Puts one moment of a build's countdown on screen and prices the skip of the rest.
 */
#include "progression/build_timer.h"

#include "engine/unicode.h"

#include <fmt/format.h>

namespace kolvash {

int BuildTimer::show(int remaining, int total, int gemForSkip) const {
  // Rounds up to whole gems: 10 gems over 60 seconds with 32 left give (310 + 59) / 60 = 6, and
  // the last second costs 0.
  const int price = (gemForSkip * std::max(0, remaining - 1) + total - 1) / total;
  objTimer->show();
  txtTime->setText(
      fmt::format("{:02}:{:02}:{:02}", remaining / 3600 % 24, remaining / 60 % 60, remaining % 60));
  imgSliderTime->fillAmount = static_cast<float>(remaining) / total;
  txtBtnFinish->setText(amount(price));
  return price;
}

}  // namespace kolvash
