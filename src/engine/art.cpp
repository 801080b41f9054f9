/*
 * Finds sprites in a baked index and moves their LZ4-packed pages from disk to the display. A
 * scene change runs in three steps: beginScene clears the wanted marks, looking up sprites sets
 * them again, and prepareScene releases the unmarked pages and loads the rest. A page that is
 * missing when it is drawn, or has the wrong size for the present scale, is loaded on the spot by
 * texture(). Index, pages and finished sprites are shared through Atlases.
 */
#include "engine/art.h"

#include <lz4.h>

#include <algorithm>
#include <future>
#include <map>

#include "engine/atlas_index.h"
#include "engine/fault.h"

namespace kolvash {
namespace {

/// Up to this scale the half-size pages are as sharp as the full ones, and a quarter of the work.
constexpr float halfSizeLimit = 1.2f;
constexpr int largestSide = 4096;

Bitmap unpack(const std::string& path, const AtlasIndex::Image& image) {
  const Fault damaged("missing or invalid atlas page: " + path);
  // The limit also keeps the byte count within an int: 4096 x 4096 x 4 is 67,108,864.
  if (std::min(image.width, image.height) < 1 || std::max(image.width, image.height) > largestSide)
    throw damaged;
  const int size = image.width * image.height * 4;
  // No valid packing is longer than this bound, so a damaged length cannot cause a huge
  // allocation.
  if (image.bytes.length > unsigned(LZ4_compressBound(size))) throw damaged;

  std::string packed(image.bytes.length, 0);
  std::ifstream file(path, std::ios::binary);
  if (!file.seekg(image.bytes.offset).read(packed.data(), packed.size())) throw damaged;
  Bitmap bitmap{image.width, image.height, std::vector<std::uint32_t>(size / 4)};
  auto* pixels = reinterpret_cast<char*>(bitmap.pixels.data());
  // The result is negative for broken data and smaller for a short page; only an exact fill
  // counts.
  if (LZ4_decompress_safe(packed.data(), pixels, packed.size(), size) != size) throw damaged;
  return bitmap;
}

}  // namespace

struct Art::Atlases {
  struct Page {
    TextureId texture = noTexture;
    bool half = false;
    bool wanted = false;

    bool loaded(bool atHalf) const { return texture != noTexture && half == atHalf; }
  };

  std::string folder;
  Display& display;
  AtlasIndex index{};
  std::vector<Page> pages{};
  /// Made when first asked for, so that starting costs no more than reading the index.
  std::map<const AtlasIndex::Entry*, Sprite> sprites{};

  const AtlasIndex::Entry* find(std::string_view name) const {
    // A binary search that depends on the entries being sorted by name. It stops at the first name
    // not less than the wanted one, which still has to be compared.
    const auto found = std::partition_point(index.sprites.begin(), index.sprites.end(),
                                            [&](const auto& entry) { return index[entry.name] < name; });
    return found != index.sprites.end() && index[found->name] == name ? &*found : nullptr;
  }

  bool halfSize() const { return display.pixelsPerUnit() <= halfSizeLimit; }

  // Runs on other threads during prepareScene, so it may touch only the folder and the index,
  // which nobody changes then, and never `pages` or the display.
  Bitmap read(std::size_t number, bool half) const {
    const auto& page = index.pages[number];
    return unpack(folder + std::string(index[page.file]), half ? page.half : page.full);
  }

  void upload(Page& page, Bitmap bitmap, bool half) {
    // The old texture goes first, so that both sizes of a page are not held together.
    release(page);
    page.texture = display.createTexture(std::move(bitmap));
    page.half = half;
  }

  void release(Page& page) {
    if (page.texture != noTexture) display.destroyTexture(page.texture);
    page.texture = noTexture;
  }
};

Art::Art(const std::string& directory, Display& display) : atlases_(new Atlases{directory + "/", display}) {
  const auto path = atlases_->folder + "index";
  if (!atlases_->index.read(path)) throw Fault("missing or invalid atlas index: " + path);
  atlases_->pages.resize(atlases_->index.pages.size());
}

Art::~Art() {
  for (auto& page : atlases_->pages) atlases_->release(page);
}

const Sprite* Art::sprite(std::string_view name) {
  const auto* entry = atlases_->find(name);
  if (!entry) throw Fault("unknown sprite: " + std::string(name));
  // Marked on each call, also for a sprite made earlier, because beginScene has cleared the mark.
  atlases_->pages[entry->page].wanted = true;
  const auto [place, fresh] = atlases_->sprites.try_emplace(entry);
  if (fresh) {
    place->second = {.name = std::string(name),
                     .frame = entry->frame,
                     .ink = entry->ink,
                     .uv = entry->uv,
                     .page = int(entry->page),
                     .border = entry->border,
                     .opaque = entry->opaque != 0};
  }
  return &place->second;
}

bool Art::has(std::string_view name) const { return atlases_->find(name) != nullptr; }

TextureId Art::texture(const Sprite& sprite) {
  auto& page = atlases_->pages[sprite.page];
  const bool half = atlases_->halfSize();
  if (!page.loaded(half)) atlases_->upload(page, atlases_->read(sprite.page, half), half);
  return page.texture;
}

void Art::beginScene() {
  for (auto& page : atlases_->pages) page.wanted = false;
}

void Art::prepareScene() {
  const bool half = atlases_->halfSize();
  std::vector<std::size_t> missing;
  for (std::size_t number = 0; number < atlases_->pages.size(); ++number) {
    auto& page = atlases_->pages[number];
    if (!page.wanted) {
      atlases_->release(page);
    } else if (!page.loaded(half)) {
      missing.push_back(number);
    }
  }
  // Only this thread may hand pages to the display. Others unpack the next few meanwhile: more would
  // only lie waiting in memory.
  constexpr std::size_t ahead = 3;
  // Futures are never removed, so unpacking[i] belongs to missing[i]. With five missing pages, the
  // first round starts 0, 1 and 2, the next adds 3, and the third adds 4.
  std::vector<std::future<Bitmap>> unpacking;
  for (std::size_t i = 0; i < missing.size(); ++i) {
    while (unpacking.size() < std::min(i + ahead, missing.size())) {
      const std::size_t number = missing[unpacking.size()];
      unpacking.push_back(std::async(std::launch::async, &Atlases::read, atlases_.get(), number, half));
    }
    // get() waits for the page, and throws here the fault that unpacking it met.
    atlases_->upload(atlases_->pages[missing[i]], unpacking[i].get(), half);
  }
}

}  // namespace kolvash
