// Reads an SVG sheet and turns each symbol, in each of its variants, into a drawing that stands alone.
#pragma once

#include <string>
#include <vector>

#include "support.h"

namespace kolvash::bake {

struct Drawing {
  std::string name;
  /// The view box, in canvas units with y down.
  double left = 0, top = 0, width = 0, height = 0;
  float border = 0;
  /// A whole document that holds only the definitions it uses, so that it is quick to parse.
  std::string svg;
};

/// The `common.svg` in the sheet's folder or the nearest one above it; empty when there is none.
fs::path commonSheetOf(const fs::path& sheet);

/// Throws, naming the file and the line, when the sheet is wrong.
std::vector<Drawing> readSheet(const fs::path& sheet);

}  // namespace kolvash::bake
