// The desktop's folders, and files that survive a crash.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kolvash {

/// `$XDG_DATA_HOME/kolvash`, by default under `~/.local/share`.
std::string defaultDataDir();
/// `$XDG_CACHE_HOME/kolvash`, by default under `~/.cache`; without a home folder, inside `dataDir`.
std::string cacheDir(const std::string& dataDir);
/// `$XDG_CONFIG_HOME/kolvash`, by default under `~/.config`; without a home folder, `dataDir`.
std::string configDir(const std::string& dataDir);
/// The baked assets beside the running program.
std::string bundledAssetDir();

/// Nothing when there is no such file; throws when there is one that can't be read.
std::optional<std::string> readFile(const std::string& path);
/// Replaces the file whole or not at all, readable by its owner alone. Throws on failure.
void writePrivateFile(const std::string& path, std::string_view contents);
/// Makes the file whole or not at all, readable by its owner alone, unless something has that name already:
/// false then, and it is left alone. Throws on failure.
bool createPrivateFile(const std::string& path, std::string_view contents);

/// Another game holds the data folder.
struct FolderInUse : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Makes a folder if need be and keeps other games out of it. Throws when it can't have it, a FolderInUse
/// when another game does; a folder that there is no room for, or that can only be read, is taken later.
class FolderLock {
public:
  explicit FolderLock(std::string folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  /// Takes the folder, unless it is held. Throws when it can't, with the reason.
  void take();
  bool held() const { return descriptor_ >= 0; }
  /// Lets other games have the folder.
  void release();
  /// True when it is held but its file was deleted, so that it keeps no one else out any longer.
  bool deleted() const;
  /// Why it couldn't be taken at first; empty when it was.
  const std::string& postponedFor() const { return postponedFor_; }

private:
  std::string folder_;
  std::string postponedFor_;
  int descriptor_ = -1;
};

}  // namespace kolvash
