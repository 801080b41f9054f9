// Writes screenshots.
#pragma once

#include <string>

#include "platform/display.h"

namespace kolvash {

/// Ignores the alpha channel. False when the file can't be written.
bool writePng(const Bitmap& picture, const std::string& path);

}  // namespace kolvash
