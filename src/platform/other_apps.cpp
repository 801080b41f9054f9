/*
 * Builds URL texts by percent-encoding whatever could be mistaken for URL syntax. The mail and
 * file forms both encode their variable parts through `escapeUrl`, except the mail address, which
 * goes in as it is.
 */
#include "platform/other_apps.h"

#include <fmt/core.h>

#include <cctype>

namespace kolvash {

std::string escapeUrl(const std::string& text) {
  std::string escaped;
  for (const unsigned char c : text) {
    // The bytes are unsigned because `isalnum` is undefined for negative values. "é" in UTF-8
    // becomes "%C3%A9".
    const bool plain = c < 128 && (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~');
    escaped += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

std::string mailUrl(const std::string& address, const std::string& subject, const std::string& body) {
  return "mailto:" + address + "?subject=" + escapeUrl(subject) + "&body=" + escapeUrl(body);
}

std::string fileUrl(const std::string& path) {
  std::string url = "file://";
  for (std::size_t begin = 0; begin < path.size();) {
    const std::size_t slash = path.find('/', begin);
    const std::size_t end = slash == std::string::npos ? path.size() : slash;
    url += escapeUrl(path.substr(begin, end - begin));
    if (slash != std::string::npos) url += '/';
    begin = end + 1;
  }
  return url;
}

}  // namespace kolvash
