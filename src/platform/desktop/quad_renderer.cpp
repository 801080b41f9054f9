/*
 * Turns a draw list into triangles and hands them to SDL in batches of quads that share texture,
 * blending and filtering. The window and the offscreen picture go through the same drawing: the
 * list is trimmed, its quads are clipped and added to the waiting vertices, and these are flushed
 * when a quad belongs to another batch and once more at the end. Whether the renderer takes
 * premultiplied blending is found out at construction, and the pixels, the tints and the blend
 * mode must all follow that one answer.
 */
#include "platform/desktop/quad_renderer.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/desktop/quad_clipping.h"

namespace kolvash {
namespace {

SDL_BlendMode premultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Undoes the premultiplying and leaves alpha as it is: a channel of 64 under an alpha of 128
// becomes 64 * 255 / 128 = 127. A channel above its alpha would pass 255 and spill into its
// neighbour, hence the cap.
std::uint32_t withStraightAlpha(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  std::uint32_t straight = alpha << 24;
  for (const int shift : {0, 8, 16})
    straight |= std::min(255u, (pixel >> shift & 255) * 255 / alpha) << shift;
  return straight;
}

Uint8 toByte(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }

bool covers(const Quad& quad) { return quad.opaque && quad.tint.a >= 1; }

/// A quad that lays one texel squarely on each pixel looks the same unfiltered, at half the cost.
bool needsFiltering(const Quad& quad, Vec2 textureSize, StageFit fit) {
  // A smaller one would not repay a batch of its own.
  constexpr float fewestPixels = 2000;
  // Corners 0 and 2 are opposite, so the span is the diagonal; its parts may be negative, as the
  // surface's y runs down.
  const Vec2 corner = fit.toSurface(quad.corners[0]), span = fit.toSurface(quad.corners[2]) - corner;
  if (std::abs(span.x * span.y) < fewestPixels || !isUpright(quad)) return true;
  const auto nought = [](float value) { return std::abs(value) < 0.01f; };
  return !std::ranges::all_of(std::array{&Vec2::x, &Vec2::y}, [&](float Vec2::*axis) {
    const float texel = quad.uv.min.*axis * textureSize.*axis;
    // The corner must fall on a whole pixel and a whole texel, and the sizes must agree: 200
    // pixels showing 200 texels pass, 200 showing 100 don't.
    return nought(corner.*axis - std::round(corner.*axis)) && nought(texel - std::round(texel)) &&
           nought(std::abs(span.*axis) - quad.uv.size().*axis * textureSize.*axis);
  });
}

}  // namespace

QuadRenderer::QuadRenderer(SDL_Window* window)
    : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) {
  if (!renderer_) throw std::runtime_error(std::string("can't draw in the window: ") + SDL_GetError());
  // Must be known before the first texture is made, whose pixels are converted or not by it.
  premultiplied_ = SDL_SetRenderDrawBlendMode(renderer_, premultipliedBlending()) == 0;
  createTexture({1, 1, {0xffffffff}});  // the first texture is `noTexture`
}

QuadRenderer::~QuadRenderer() { SDL_DestroyRenderer(renderer_); }

TextureId QuadRenderer::createTexture(Bitmap bitmap) {
  if (bitmap.pixels.empty()) bitmap = {1, 1, {0}};
  if (!premultiplied_) std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), withStraightAlpha);
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           bitmap.width, bitmap.height);
  if (!texture || SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4) != 0) {
    throw std::runtime_error(std::string("can't load a picture: ") + SDL_GetError());
  }
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  textures_.emplace(nextTexture_, Texture{texture, Vec2(bitmap.width, bitmap.height)});
  trimmer_.learn(nextTexture_, bitmap);
  // Counted up, so the number of a destroyed texture isn't given to a later one.
  return nextTexture_++;
}

void QuadRenderer::destroyTexture(TextureId texture) {
  if (const auto entry = textures_.extract(texture)) SDL_DestroyTexture(entry.mapped().handle);
  trimmer_.forget(texture);
}

StageFit QuadRenderer::fit() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // At least 1 each way, so that the scale isn't zero when `toStage` divides by it.
  return {{std::max<float>(width, 1), std::max<float>(height, 1)}};
}

void QuadRenderer::fixSize() {
  // The driver asks the window's size as the first work of a frame reaches it.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderFlush(renderer_);
}

void QuadRenderer::present(const DrawList& quads) {
  draw(quads, fit());
  SDL_RenderPresent(renderer_);
}

Bitmap QuadRenderer::render(const DrawList& quads) {
  Bitmap picture{static_cast<int>(stageSize.x), static_cast<int>(stageSize.y)};
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          picture.width, picture.height);
  if (!target) return {};
  picture.pixels.resize(picture.width * picture.height);
  bool read = SDL_SetRenderTarget(renderer_, target) == 0;
  if (read) {
    draw(quads, {stageSize});
    read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(),
                                picture.width * 4) == 0;
  }
  // Back to the window after a failure too, or later frames would not reach it.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(target);
  return read ? picture : Bitmap{};
}

void QuadRenderer::draw(const DrawList& quads, StageFit fit) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  Batch open;
  for (const Quad& quad : trimmer_.trim(quads)) {
    const Batch batch{quad.texture, covers(quad), needsFiltering(quad, textures_.at(quad.texture).size, fit)};
    // What was gathered under the old batch must go out before this quad is added; at the first
    // quad nothing waits yet.
    if (batch != open) flush(std::exchange(open, batch));
    add(quad, fit);
  }
  flush(open);
}

void QuadRenderer::add(const Quad& quad, StageFit fit) {
  const Color tint = quad.tint;
  // Premultiplied blending needs the tint's red, green and blue scaled by its alpha too: red 1 at
  // alpha 0.5 becomes 128.
  const float weight = premultiplied_ ? tint.a : 1;
  const SDL_Color color{toByte(tint.r * weight), toByte(tint.g * weight), toByte(tint.b * weight),
                        toByte(tint.a)};
  if (color.a == 0) return;
  const Outline outline = clipped(quad);
  // A fan from point 0: five points give three triangles, and fewer than three points give none.
  for (int corner = 2; corner < outline.count; ++corner) {
    for (const int index : {0, corner - 1, corner}) {
      const auto& [position, uv] = outline.points[index];
      const Vec2 pixel = fit.toSurface(position);
      // SDL refuses a whole batch for one coordinate that rounding has pushed off the texture.
      vertices_.push_back(
          {{pixel.x, pixel.y}, color, {std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f)}});
    }
  }
}

void QuadRenderer::flush(const Batch& batch) {
  if (vertices_.empty()) return;
  Texture& texture = textures_.at(batch.texture);
  SDL_Texture* source = texture.handle;
  // The texture remembers the filter last set, so the extra flush is paid for only when that
  // changes.
  if (std::exchange(texture.filtered, batch.filtered) != batch.filtered) {
    // SDL changes the filter at once, also for what it has yet to draw.
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(source, batch.filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  const SDL_BlendMode blending = premultiplied_ ? premultipliedBlending() : SDL_BLENDMODE_BLEND;
  SDL_SetTextureBlendMode(source, batch.opaque ? SDL_BLENDMODE_NONE : blending);
  SDL_RenderGeometry(renderer_, source, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
}

}  // namespace kolvash
