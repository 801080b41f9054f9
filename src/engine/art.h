// The baked pictures: finds sprites by name and keeps the atlas pages that a scene uses on the display.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display.h"

namespace kolvash {

struct Sprite {
  std::string name;
  /// The sheet's view box around the sprite's pivot, in canvas units, y up.
  Rect frame;
  /// The part of `frame` that has pixels; empty margins are trimmed away in the atlas.
  Rect ink;
  /// Where `ink` lies on its page, 0..1.
  Rect uv;
  int page = 0;
  /// Nine-slice border in canvas units; 0 for an ordinary picture. Such sprites are never trimmed.
  float border = 0;
  /// It has no transparent pixel.
  bool opaque = false;

  Vec2 size() const { return frame.size(); }
};

class Art {
public:
  /// Reads the index in `directory`, the baked `art` folder; a missing or invalid one is a fault.
  Art(const std::string& directory, Display& display);
  ~Art();

  /// An unknown name is a fault. Marks the sprite's page as wanted by the current scene.
  const Sprite* sprite(std::string_view name);
  bool has(std::string_view name) const;
  /// The texture of the sprite's page, loaded on first use.
  TextureId texture(const Sprite& sprite);

  /// Forgets which pages are wanted; called before a scene is built.
  void beginScene();
  /// Loads the wanted pages, so that play does not stall on them, and lets go of pages that are not
  /// wanted. Called before a new scene's first drawn frame, so a game that never draws loads nothing.
  void prepareScene();

private:
  struct Atlases;
  std::unique_ptr<Atlases> atlases_;
};

}  // namespace kolvash
