/*
 * Copies a picture into a surface without alpha and saves that surface as a PNG file.
 */
#include "platform/desktop/png.h"

#include <SDL_image.h>

#include <memory>

namespace kolvash {

bool writePng(const Bitmap& picture, const std::string& path) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 24, SDL_PIXELFORMAT_RGB24),
      SDL_FreeSurface);
  // The surface may pad its rows, so its own pitch is passed; the first step that fails skips the
  // rest.
  return surface &&
         SDL_ConvertPixels(picture.width, picture.height, SDL_PIXELFORMAT_RGB888, picture.pixels.data(),
                           picture.width * 4, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) == 0 &&
         IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace kolvash
