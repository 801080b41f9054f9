/*
 * Reads and writes whole files in binary mode, so that bytes come back exactly as they were
 * written.
 */
#include "support/folders.h"

#include <fstream>
#include <sstream>

namespace kolvash {

std::string contentsOf(const std::string& path) {
  std::ostringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

void writeContents(const std::string& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

}  // namespace kolvash
