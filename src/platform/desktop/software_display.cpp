/*
 * Draws quads into a bitmap on the processor, in list order, so that later ones cover earlier
 * ones. For each pixel under a quad, draw works out the place in the texture, samples it, tints it
 * and lays it over what is there. Between reading and writing, colours travel as Wide values,
 * whose lanes have room for the products. Textures stay in a map from creation until they are
 * destroyed, and render needs each texture that its quads name.
 */
#include "platform/desktop/software_display.h"

#include <stdexcept>

#include "platform/desktop/png.h"
#include "platform/desktop/quad_clipping.h"

namespace kolvash {
namespace {

/// A pixel with its four channels spread 16 bits apart, so that one multiplication scales them all.
using Wide = std::uint64_t;
constexpr Wide channelMask = 0x00ff00ff00ff00ff;

// Lanes from the lowest up hold bits 0, 16, 8 and 24 of the pixel: 0x80402010 becomes
// 0x0080002000400010.
Wide widen(std::uint32_t pixel) { return (pixel | Wide(pixel) << 24) & channelMask; }
std::uint32_t narrow(Wide wide) { return static_cast<std::uint32_t>(wide | wide >> 24); }

/// `share` is the weight of `to`, 0..256.
Wide mix(Wide from, Wide to, unsigned share) {
  // The weights add up to 256, so a lane reaches at most 255 * 256 = 65280 and can't carry into
  // the next.
  return (from * (256 - share) + to * share) >> 8 & channelMask;
}

/// Bilinear, with `point` in texels from the texture's top left corner.
Wide sample(const Bitmap& texture, Vec2 point) {
  // Texel centres lie at halves, and the result has 8 fraction bits: 2.25 gives 448, which is
  // texel 1 with 192/256 of texel 2.
  const auto x = static_cast<int>(std::clamp(point.x - 0.5f, 0.f, texture.width - 1.f) * 256 + 0.5f);
  const auto y = static_cast<int>(std::clamp(point.y - 0.5f, 0.f, texture.height - 1.f) * 256 + 0.5f);
  const std::uint32_t* above = texture.pixels.data() + (y >> 8) * texture.width + (x >> 8);
  // The clamp leaves no fraction at the last row or column, so no neighbour beyond the bitmap is
  // read.
  const std::uint32_t* below = above + (y & 255 ? texture.width : 0);
  const int right = x & 255 ? 1 : 0;
  return mix(mix(widen(above[0]), widen(above[right]), x & 255),
             mix(widen(below[0]), widen(below[right]), x & 255), y & 255);
}

/// Multiplies pixels by a colour.
class Tint {
public:
  explicit Tint(Color color) : white_(color == Color{}) {
    // In the order of Wide's lanes, with the colour scaled by its own alpha because over() expects
    // premultiplied pixels.
    const std::array channels{color.b * color.a, color.r * color.a, color.g * color.a, color.a};
    for (int i = 0; i < 4; ++i) factors_[i] = std::lround(std::clamp(channels[i], 0.f, 1.f) * 256);
  }

  Wide operator()(Wide pixel) const {
    if (white_) return pixel;
    Wide tinted = 0;
    for (int i = 0; i < 4; ++i) tinted |= ((pixel >> 16 * i & 255) * factors_[i] >> 8) << 16 * i;
    return tinted;
  }

private:
  bool white_;
  std::array<Wide, 4> factors_;
};

std::uint32_t over(Wide source, std::uint32_t target) {
  const Wide alpha = source >> 48;
  // Alpha 0 keeps the target exactly and 255 leaves nothing of it. A source channel must not
  // exceed its alpha, or the sum could pass 255 and lose its top bit.
  return narrow((source + ((widen(target) * (256 - alpha)) >> 8 & channelMask)) & channelMask);
}

Vec2 toPixels(Vec2 point) { return {point.x + stageSize.x / 2, stageSize.y / 2 - point.y}; }
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
/// The first pixel whose centre lies at or after `edge`.
int firstPixel(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

void draw(const Quad& quad, const Bitmap& texture, Bitmap& target) {
  const Rect bounds = boundsOf(quad).intersection(quad.clip).intersection(stageRect);
  const Vec2 origin = toPixels(quad.corners[0]);
  const Vec2 across = toPixels(quad.corners[1]) - origin;
  const Vec2 down = toPixels(quad.corners[3]) - origin;
  const float area = cross(across, down);
  // A zero, infinite or NaN area can't be divided by below; a negative one, from a mirrored quad,
  // can.
  if (bounds.empty() || !std::isnormal(area) || texture.pixels.empty()) return;

  // An upright quad fills its bounds. Testing its pixels too would open seams between neighbours.
  const bool upright = isUpright(quad);
  const Vec2 texelOrigin{quad.uv.min.x * texture.width, quad.uv.min.y * texture.height};
  const Vec2 texelSpan{quad.uv.size().x * texture.width, quad.uv.size().y * texture.height};
  const Tint tint(quad.tint);
  const Vec2 from = toPixels({bounds.min.x, bounds.max.y});
  const Vec2 to = toPixels({bounds.max.x, bounds.min.y});
  // Both ends round alike, so quads that share an edge neither overlap nor leave a gap: at 10.5
  // one stops before pixel 10 and the other starts with it.
  for (int y = firstPixel(from.y), endY = firstPixel(to.y); y < endY; ++y) {
    std::uint32_t* row = target.pixels.data() + y * target.width;
    for (int x = firstPixel(from.x), endX = firstPixel(to.x); x < endX; ++x) {
      const Vec2 offset = Vec2{x + 0.5f, y + 0.5f} - origin;
      // Solves offset = u * across + v * down; inside the quad both lie within 0..1.
      const float u = cross(offset, down) / area;
      const float v = cross(across, offset) / area;
      if (!upright && (u < 0 || u > 1 || v < 0 || v > 1)) continue;
      row[x] = over(tint(sample(texture, texelOrigin + Vec2{u * texelSpan.x, v * texelSpan.y})), row[x]);
    }
  }
}

}  // namespace

TextureId SoftwareDisplay::createTexture(Bitmap bitmap) {
  // Numbers only go up, so a destroyed texture's number is not handed out again.
  textures_.emplace(++lastTexture_, std::move(bitmap));
  return lastTexture_;
}

Bitmap SoftwareDisplay::render(const DrawList& quads) const {
  Bitmap picture{static_cast<int>(stageSize.x), static_cast<int>(stageSize.y)};
  picture.pixels.assign(picture.width * picture.height, 0xff000000);
  for (const Quad& quad : quads) {
    const auto texture = textures_.find(quad.texture);
    if (texture == textures_.end()) throw std::logic_error("a quad uses a texture that is gone");
    draw(quad, texture->second, picture);
  }
  return picture;
}

bool SoftwareDisplay::capture(const DrawList& quads, const std::string& path) {
  return writePng(render(quads), path);
}

}  // namespace kolvash
