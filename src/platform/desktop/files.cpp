#include "platform/desktop/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace kolvash {
namespace {

[[noreturn]] void fail(const std::string& what, int reason = errno) {
  throw std::system_error(reason, std::generic_category(), what);
}

bool writeAll(int descriptor, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = write(descriptor, contents.data(), contents.size());
    if (written < 0) return false;
    contents.remove_prefix(written);
  }
  return fsync(descriptor) == 0;
}

/// Writes `contents` to a new file beside `path` and returns its name. The name is this writer's own and
/// the file is made afresh, so that neither another writer nor a link that lies in wait can share it.
std::string writeDraft(const std::string& path, std::string_view contents) {
  std::string draft = path + ".draft-XXXXXX";
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  if (descriptor < 0) fail("can't write " + path);
  const bool written = writeAll(descriptor, contents);
  const int reason = errno;
  close(descriptor);
  if (!written) {
    unlink(draft.c_str());
    fail("can't write " + path, reason);
  }
  return draft;
}

/// The game's folder under the base folder that `variable` names, or else under `inHome` in the home folder.
std::optional<std::string> userFolder(const char* variable, const char* inHome) {
  const char* base = std::getenv(variable);
  if (base && *base == '/') return std::string(base) + "/kolvash";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + inHome + "/kolvash";
  return std::nullopt;
}

}  // namespace

std::string defaultDataDir() {
  if (auto folder = userFolder("XDG_DATA_HOME", "/.local/share")) return *folder;
  throw std::runtime_error("there is no home folder for the saves; name one with --data-dir");
}

std::string cacheDir(const std::string& dataDir) {
  return userFolder("XDG_CACHE_HOME", "/.cache").value_or(dataDir + "/cache");
}

std::string configDir(const std::string& dataDir) {
  return userFolder("XDG_CONFIG_HOME", "/.config").value_or(dataDir);
}

std::string bundledAssetDir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::optional<std::string> readFile(const std::string& path) {
  if (!std::filesystem::exists(path)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) fail("can't read " + path);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

void writePrivateFile(const std::string& path, std::string_view contents) {
  const std::string draft = writeDraft(path, contents);
  if (rename(draft.c_str(), path.c_str()) != 0) {
    const int reason = errno;
    unlink(draft.c_str());
    fail("can't write " + path, reason);
  }
}

bool createPrivateFile(const std::string& path, std::string_view contents) {
  const std::string draft = writeDraft(path, contents);
  // Unlike a rename, a link never takes the place of a file that is there.
  const bool made = link(draft.c_str(), path.c_str()) == 0;
  const int reason = errno;
  unlink(draft.c_str());
  if (!made && reason != EEXIST) fail("can't write " + path, reason);
  return made;
}

FolderLock::FolderLock(std::string folder) : folder_(std::move(folder)) {
  try {
    take();
  } catch (const std::system_error& error) {
    // Without room for the folder or its lock, on a disk that can only be read or in a folder that can only
    // be read, there is nothing in it to keep others from yet. A folder that can't be made where it is asked
    // for is a mistake to tell at once.
    const int reason = error.code().value();
    std::error_code unused;
    const bool readOnlyFolder = reason == EACCES && std::filesystem::is_directory(folder_, unused);
    if (reason != ENOSPC && reason != EDQUOT && reason != EROFS && !readOnlyFolder) throw;
    postponedFor_ = error.what();
  }
}

void FolderLock::take() {
  if (held()) return;
  const std::string unwritable = "can't write to the data folder " + folder_;
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) fail(unwritable, error.value());
  const std::string lock = folder_ + "/lock";
  int descriptor = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0 && (errno == EROFS || errno == EACCES)) {
    // In a folder that can only be read, the lock that is there still keeps a second game out.
    const int reason = errno;
    descriptor = open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT) fail(unwritable, reason);
  }
  if (descriptor < 0) fail(unwritable);
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    close(descriptor);
    if (reason == EWOULDBLOCK) throw FolderInUse("the game is already running on " + folder_);
    fail("can't lock the data folder " + folder_, reason);
  }
  descriptor_ = descriptor;
}

void FolderLock::release() {
  if (held()) close(std::exchange(descriptor_, -1));
}

bool FolderLock::deleted() const {
  struct stat status {};
  return held() && fstat(descriptor_, &status) == 0 && status.st_nlink == 0;
}

FolderLock::~FolderLock() { release(); }

}  // namespace kolvash
