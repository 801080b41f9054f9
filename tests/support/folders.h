// Where tests find the baked assets and keep files of their own.
#pragma once

#include <string>

#include "drive/temporary_folder.h"
#include "platform/desktop/files.h"

namespace kolvash {

/// Empty when there is no such file.
std::string contentsOf(const std::string& path);
void writeContents(const std::string& path, const std::string& contents);

}  // namespace kolvash
