// Draws a draw list through an SDL renderer, in as few batches as its order allows.
#pragma once

#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "platform/desktop/overdraw.h"

namespace kolvash {

/// The stage, centred and as large as fits in a surface of `size`.
struct StageFit {
  Vec2 size;

  float scale() const { return std::min(size.x / stageSize.x, size.y / stageSize.y); }
  Vec2 toSurface(Vec2 point) const { return size / 2 + Vec2{point.x, -point.y} * scale(); }
  Vec2 toStage(Vec2 point) const { return Vec2{point.x - size.x / 2, size.y / 2 - point.y} / scale(); }
};

class QuadRenderer {
public:
  explicit QuadRenderer(SDL_Window* window);
  ~QuadRenderer();
  QuadRenderer(const QuadRenderer&) = delete;
  QuadRenderer& operator=(const QuadRenderer&) = delete;

  TextureId createTexture(Bitmap bitmap);
  void destroyTexture(TextureId texture);
  /// How the stage lies among the window's pixels.
  StageFit fit() const;
  /// Has the graphics driver take the window's size for the coming frame, which it keeps until the frame is
  /// shown.
  void fixSize();
  void present(const DrawList& quads);
  /// The stage at one pixel a canvas unit; without pixels when the renderer can't give them.
  Bitmap render(const DrawList& quads);

private:
  struct Texture {
    SDL_Texture* handle;
    Vec2 size;
    bool filtered = true;
  };
  /// What the quads of one batch have in common.
  struct Batch {
    TextureId texture = noTexture;
    bool opaque = false;
    bool filtered = true;

    bool operator==(const Batch&) const = default;
  };

  void draw(const DrawList& quads, StageFit fit);
  void add(const Quad& quad, StageFit fit);
  void flush(const Batch& batch);

  SDL_Renderer* renderer_;
  /// SDL's software renderer, the last resort, can't blend premultiplied pixels.
  bool premultiplied_;
  std::unordered_map<TextureId, Texture> textures_;
  OverdrawTrimmer trimmer_;
  TextureId nextTexture_ = noTexture;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace kolvash
