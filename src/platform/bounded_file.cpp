/*
 * Appends text to a log file, keeping one earlier file when the size limit is reached.
 */
#include "platform/bounded_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace kolvash {

bool appendBounded(const std::string& path, std::string_view text, std::uintmax_t maxBytes) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // With a limit of 120, 90 + 30 bytes still fit, but 100 + 30 move the file aside. A missing file
  // sets the error and skips this.
  if (!error && size + text.size() > maxBytes) {
    std::filesystem::rename(path, path + ".old", error);
    if (error) return false;
  }
  const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (file < 0) return false;
  bool written = true;
  // One write may take only part of the text.
  while (written && !text.empty()) {
    const ssize_t count = write(file, text.data(), text.size());
    written = count > 0;
    if (written) text.remove_prefix(count);
  }
  return close(file) == 0 && written;
}

}  // namespace kolvash
