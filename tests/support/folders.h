// Where tests find the baked assets and keep files of their own.
#pragma once

#include <string>

namespace kolvash {

std::string testAssetDir();

/// A new empty folder, removed with all it holds when this object goes.
class TemporaryFolder {
public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
  std::string path_;
};

/// Empty when there is no such file.
std::string contentsOf(const std::string& path);
void writeContents(const std::string& path, const std::string& contents);

}  // namespace kolvash
