// The table of baked sprites as it lies on disk: plain records, read without any parsing.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace kolvash {

struct AtlasIndex {
  /// A stretch of `text`, or of a file.
  struct Span {
    std::uint32_t offset, length;
  };
  /// LZ4-packed pixels.
  struct Image {
    std::int32_t width, height;
    Span bytes;
  };
  struct Page {
    /// Relative to the index.
    Span file;
    Image full, half;
  };
  struct Entry {
    Span name;
    Rect frame, ink, uv;
    std::uint32_t page;
    float border;
    std::uint32_t opaque;
  };

  std::vector<Page> pages;
  /// Sorted by name.
  std::vector<Entry> sprites;
  std::string text;

  std::string_view operator[](Span span) const { return {text.data() + span.offset, span.length}; }
  Span add(std::string_view more) {
    text += more;
    return {std::uint32_t(text.size() - more.size()), std::uint32_t(more.size())};
  }

  std::string bytes() const {
    const Header header{magic, std::uint32_t(pages.size()), std::uint32_t(sprites.size()),
                        std::uint32_t(text.size())};
    return bytesOf(header) + bytesOf(pages) + bytesOf(sprites) + text;
  }

  /// False when the file is missing, of another kind or length, or points outside itself.
  bool read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    Header header{};
    if (!fill(file, header)) return false;
    const auto [kind, pageCount, spriteCount, textLength] = header;
    const auto length = sizeof header + pageCount * sizeof(Page) + spriteCount * sizeof(Entry) + textLength;
    if (kind != magic || length != std::filesystem::file_size(path)) return false;
    pages.resize(pageCount);
    sprites.resize(spriteCount);
    text.resize(textLength);
    if (!fill(file, pages) || !fill(file, sprites) || !fill(file, text)) return false;
    for (const auto& page : pages) {
      if (!holds(page.file)) return false;
    }
    for (const auto& sprite : sprites) {
      if (!holds(sprite.name) || sprite.page >= pageCount) return false;
    }
    return true;
  }

private:
  using Header = std::array<std::uint32_t, 4>;
  static constexpr std::uint32_t magic = 0x3154414b;

  bool holds(Span span) const { return std::size_t(span.offset) + span.length <= text.size(); }
  static std::string bytesOf(const auto& items) {
    return {reinterpret_cast<const char*>(items.data()), items.size() * sizeof items[0]};
  }
  static bool fill(std::istream& file, auto& items) {
    return bool(file.read(reinterpret_cast<char*>(items.data()), items.size() * sizeof items[0]));
  }
};

}  // namespace kolvash
