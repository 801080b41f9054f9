#include "support/folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kolvash {

std::string testAssetDir() { return KOLVASH_ASSET_DIR; }

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "kolvash-test-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::runtime_error("can't make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string contentsOf(const std::string& path) {
  std::ostringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

void writeContents(const std::string& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

}  // namespace kolvash
