/*
 * Draws the pictures of a sheet, packs them into shared pages and writes the compressed pages with
 * an index that tells where each sprite lies. bakeAtlas() handles one sheet: drawing in parallel,
 * cutting to the ink, packing, stamping and describing follow in that order, as each needs the
 * result of the one before. indexAtlases() then joins the indexes of several baked folders into
 * one at the root, so it has to run after them.
 */
#include "atlas.h"

#include <fmt/format.h>
#include <lz4.h>

#include <algorithm>
#include <cmath>

#include "cache.h"
#include "engine/atlas_index.h"
#include "packing.h"
#include "render.h"

namespace kolvash::bake {
namespace {

// Every size and position is even, so that halving a page keeps each sprite on whole pixels.
constexpr int padding = 2;

struct Picture {
  Bitmap bitmap;
  /// The part that goes into the atlas.
  Box kept;
};

// Two pixels to a unit, rounded up first so that the count is even: 10.3 units give 22 pixels. The
// upper bound leaves room for the padding on both sides of the largest page.
int pixelsFor(double units) { return std::min(2 * int(std::ceil(units)), largestPage - 2 * padding); }

/// What has ink, with a clear rim so that its edge stays smooth when the sprite is turned or scaled.
Box inkOf(const Bitmap& bitmap) {
  int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (!bitmap.pixels[y * bitmap.width + x]) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = y + 1;
    }
  }
  // A blank picture leaves right at 0 and left at the full width. A tiny clear box stands in, as
  // the sums below would give a negative size.
  if (right == 0) return {0, 0, 2, 2};
  // Ink in columns 7 to 12 gives left 7 and right 13, which become 4 and 16. Rounding left down
  // and adding 3 on the right keeps at least two clear pixels on both sides, except where the
  // bitmap itself ends.
  left = std::max(left - 2, 0) & ~1, right = std::min(right + 3, bitmap.width) & ~1;
  top = std::max(top - 2, 0) & ~1, bottom = std::min(bottom + 3, bitmap.height) & ~1;
  return {left, top, right - left, bottom - top};
}

/// The padding repeats the picture's edge, so that filtering never draws in a neighbour or a seam.
void stamp(const Picture& picture, const Box& place, Bitmap& page) {
  const auto& [bitmap, kept] = picture;
  for (int y = 0; y < place.height; ++y) {
    // The clamp turns positions in the padding into the nearest kept row, and the loop below does
    // the same for columns: with a padding of 2, columns 0, 1 and 2 of the place all read kept
    // column 0.
    const auto* from =
        &bitmap.pixels[(kept.y + std::clamp(y - padding, 0, kept.height - 1)) * bitmap.width + kept.x];
    auto* to = &page.pixels[(place.y + y) * page.width + place.x];
    for (int x = 0; x < place.width; ++x) to[x] = from[std::clamp(x - padding, 0, kept.width - 1)];
  }
}

/// The mean of four premultiplied pixels is the coverage that drawing at half size would give.
Bitmap halve(const Bitmap& full) {
  Bitmap half{full.width / 2, full.height / 2};
  // Resizing fills the pixels with zeros, which the |= below relies on to join the two pairs of
  // channels.
  half.pixels.resize(half.width * half.height);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const auto* from = &full.pixels[2 * (y * full.width + x)];
      constexpr std::uint32_t twoChannels = 0x00ff00ff;
      for (const int shift : {0, 8}) {
        // Two channels are summed at once, 16 bits apart. Four bytes plus the rounding 2 reach at
        // most 1022, so nothing spills into the neighbour. Values 255, 255, 0 and 0 give 512, and
        // a quarter of that is 128.
        std::uint32_t sum = 0x00020002;
        for (const int at : {0, 1, full.width, full.width + 1}) sum += from[at] >> shift & twoChannels;
        half.pixels[y * half.width + x] |= (sum >> 2 & twoChannels) << shift;
      }
    }
  }
  return half;
}

// The file grows by the worst case that LZ4 can need and is cut back to the true length
// afterwards. The offset is taken before growing, so each image begins where the last one ended.
AtlasIndex::Image append(const Bitmap& bitmap, std::string& file) {
  const int size = bitmap.pixels.size() * 4, room = LZ4_compressBound(size);
  const std::uint32_t offset = file.size();
  file.resize(offset + room);
  const std::uint32_t length =
      LZ4_compress_default(reinterpret_cast<const char*>(bitmap.pixels.data()), &file[offset], size, room);
  file.resize(offset + length);
  return {bitmap.width, bitmap.height, {offset, length}};
}

AtlasIndex::Entry describe(const Drawing& drawing, const Picture& picture, const Box& place,
                           const Bitmap& page) {
  const auto& bitmap = picture.bitmap;
  const auto inUnits = [&](const Box& box) {
    const auto x = [&](int pixel) { return float(drawing.left + pixel * drawing.width / bitmap.width); };
    // Pixel rows count downwards and units upwards, hence the minus sign. With top -50 and height
    // 100 over 200 rows, row 0 lies at 50 and row 200 at -50, which is why the box's last row
    // gives the rectangle's lower corner.
    const auto y = [&](int pixel) { return -float(drawing.top + pixel * drawing.height / bitmap.height); };
    return Rect{{x(box.x), y(box.y + box.height)}, {x(box.x + box.width), y(box.y)}};
  };
  const auto onPage = [&](int x, int y) { return Vec2{float(x) / page.width, float(y) / page.height}; };
  return {
      .frame = inUnits({0, 0, bitmap.width, bitmap.height}),
      .ink = inUnits(picture.kept),
      .uv = {onPage(place.x + padding, place.y + padding),
             onPage(place.x + place.width - padding, place.y + place.height - padding)},
      .page = std::uint32_t(place.page),
      .border = drawing.border,
      .opaque = std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; })};
}

void writeIndex(AtlasIndex& index, const fs::path& folder) {
  // Sprites are ordered by the text of their names, not by the reference stored in them.
  std::ranges::stable_sort(index.sprites, {}, [&](const auto& sprite) { return index[sprite.name]; });
  writeFile(folder / "index", index.bytes());
}

void bake(const std::vector<Drawing>& drawings, const fs::path& folder) {
  std::vector<Picture> pictures(drawings.size());
  std::vector<Box> places(drawings.size());
  // Both vectors have their full size beforehand and each task writes only its own element, so the
  // tasks need no lock.
  inParallel(drawings.size(), [&](std::size_t i) {
    auto& [bitmap, kept] = pictures[i];
    bitmap = render(drawings[i], pixelsFor(drawings[i].width), pixelsFor(drawings[i].height));
    // A drawing with a border keeps its whole bitmap, clear edges included; others are cut down to
    // their ink.
    kept = drawings[i].border > 0 ? Box{0, 0, bitmap.width, bitmap.height} : inkOf(bitmap);
    places[i] = {.width = kept.width + 2 * padding, .height = kept.height + 2 * padding};
  });

  std::vector<Bitmap> pages;
  // pack() also fills in each place's position and page number, which the stamping below depends
  // on. The pages start out fully transparent.
  for (const auto& size : pack(places)) {
    pages.push_back({size.width, size.height, std::vector<std::uint32_t>(size.width * size.height)});
  }
  AtlasIndex index;
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    auto& page = pages[places[i].page];
    stamp(pictures[i], places[i], page);
    index.sprites.push_back(describe(drawings[i], pictures[i], places[i], page));
    index.sprites.back().name = index.add(drawings[i].name);
  }
  std::string file;
  for (const auto& page : pages) {
    // Each page is stored twice in the same file, at full size and then at half size, each with
    // its own offset and length.
    index.pages.push_back({index.add("pages"), append(page, file), append(halve(page), file)});
  }
  writeFile(folder / "pages", file);
  writeIndex(index, folder);
}

}  // namespace

void bakeAtlas(const fs::path& sheet, const fs::path& folder) {
  const auto drawings = readSheet(sheet);
  std::string input;
  // The joined SVG text is the input that bakeOnce() gets along with the folder and the work to
  // do.
  for (const auto& drawing : drawings) input += drawing.svg;
  bakeOnce(input, folder, [&] { bake(drawings, folder); });
}

void indexAtlases(const fs::path& root, const std::vector<std::string>& folders) {
  AtlasIndex all;
  NameRegister names;
  for (const auto& folder : folders) {
    AtlasIndex sheet;
    if (!sheet.read(root / folder / "index")) throw std::runtime_error(folder + " is not baked");
    for (auto sprite : sheet.sprites) {
      names.claim(std::string(sheet[sprite.name]), folder);
      // A name reference belongs to the index that made it, so the text is looked up in the sheet
      // and added to the joint index.
      sprite.name = all.add(sheet[sprite.name]);
      // Page numbers move up by the pages gathered from earlier folders: after three of them, page
      // 1 becomes 4. This has to happen before this folder's own pages are added below.
      sprite.page += all.pages.size();
      all.sprites.push_back(sprite);
    }
    for (auto page : sheet.pages) {
      // The file name gains its folder, since the joint index lies one level above the pages.
      page.file = all.add(fmt::format("{}/{}", folder, sheet[page.file]));
      all.pages.push_back(page);
    }
  }
  writeIndex(all, root);
}

}  // namespace kolvash::bake
