/*
 * Has mkdtemp replace the X's in path_ with a unique name, and removes that folder at the end.
 */
#include "drive/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace kolvash {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "kolvash-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::runtime_error("can't make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal doesn't throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace kolvash
