// Files that grow a line at a time, such as logs: kept to a size, and readable by their owner alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kolvash {

inline constexpr std::uintmax_t largestLogFile = 512 * 1024;

/// Appends `text`. When that would take the file past `maxBytes`, the file first replaces `path`.old,
/// and a new one is begun. A file is made with mode 0600. False when the text could not be written.
bool appendBounded(const std::string& path, std::string_view text, std::uintmax_t maxBytes = largestLogFile);

}  // namespace kolvash
