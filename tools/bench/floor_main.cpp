// The floor that the game is held against: a bare SDL program that draws one backdrop and 300 small
// sprites. It prints a line after its first frame, and then its peak megabytes and each frame's milliseconds.
#include <SDL.h>

#include <cmath>
#include <cstdio>

#include "measuring.h"

namespace {

constexpr int width = 1280, height = 720;
constexpr int spriteCount = 300, spriteSide = 48;

// `color` gives the ARGB value of each pixel; the texture is filled once and then only copied.
SDL_Texture* makeTexture(SDL_Renderer* renderer, int across, int down, SDL_BlendMode blending, auto color) {
  std::vector<Uint32> pixels(across * down);
  for (int y = 0; y < down; ++y) {
    for (int x = 0; x < across; ++x) pixels[y * across + x] = color(x, y);
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, across, down);
  // The pitch is in bytes, four to a pixel.
  SDL_UpdateTexture(texture, nullptr, pixels.data(), across * 4);
  SDL_SetTextureBlendMode(texture, blending);
  return texture;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kolvash::bench;
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) {
    std::fprintf(stderr, "kolvash-floor: %s\n", SDL_GetError());
    return 1;
  }
  // Both shifted parts fit in a byte: x / 5 reaches 255 and y / 3 reaches 239.
  SDL_Texture* backdrop = makeTexture(renderer, width, height, SDL_BLENDMODE_NONE,
                                      [](int x, int y) { return 0xff000060 | x / 5 << 16 | y / 3 << 8; });
  SDL_Texture* disc = makeTexture(renderer, spriteSide, spriteSide, SDL_BLENDMODE_BLEND, [](int x, int y) {
    constexpr int radius = spriteSide / 2;
    // The corner (0, 0) lies about 33.9 from the centre, beyond the radius of 24, so it stays
    // transparent.
    return std::hypot(x - radius, y - radius) < radius ? 0xffffc040 : 0;
  });
  const auto draw = [&](int frame) {
    for (SDL_Event event; SDL_PollEvent(&event);) continue;
    SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
    for (int i = 0; i < spriteCount; ++i) {
      // The remainders keep each sprite wholly inside the window: sprite 4 in frame 0 lands at
      // 1588 % 1232 = 356 across and 844 % 672 = 172 down.
      const SDL_Rect place{(i * 397 + frame) % (width - spriteSide), i * 211 % (height - spriteSide),
                           spriteSide, spriteSide};
      SDL_RenderCopy(renderer, disc, nullptr, &place);
    }
    SDL_RenderPresent(renderer);
  };

  draw(0);
  std::puts("first frame");
  // Output to a pipe is buffered, so without the flush whoever times the launch would see the line
  // late.
  std::fflush(stdout);
  // With no argument, or 0, no frame is timed and only the peak follows.
  Samples times(argc > 1 ? std::stoi(argv[1]) : 0);
  for (int frame = 0; double& time : times) {
    const Stopwatch watch;
    draw(++frame);
    time = watch.milliseconds();
  }
  // The peak is taken after all frames are drawn, yet printed before their times: `runFloor` reads
  // it first.
  std::printf("%f\n", megabytes("VmHWM:"));
  for (const double time : times) std::printf("%f\n", time);
  SDL_Quit();
}
