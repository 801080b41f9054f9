// Trims a draw list to what will be seen, since a renderer without a graphics card pays for every pixel.
#pragma once

#include <bitset>
#include <unordered_map>

#include "platform/display.h"

namespace kolvash {

enum class Coverage { Clear, Partial, Solid };

/// Knows where a texture is wholly clear or wholly solid, to within a few texels.
class CoverageMap {
public:
  explicit CoverageMap(const Bitmap& texture);

  /// Of the texels that filtering may read between two texture coordinates, given in either order.
  Coverage between(Vec2 uvA, Vec2 uvB) const;

private:
  struct Count {
    int inked = 0;
    int solid = 0;
  };

  int width_;
  int height_;
  int stride_;
  /// How many blocks of each kind lie above and left of each corner of a block.
  std::vector<Count> sums_;
};

class OverdrawTrimmer {
public:
  void learn(TextureId texture, const Bitmap& bitmap) { maps_.emplace(texture, bitmap); }
  void forget(TextureId texture) { maps_.erase(texture); }

  /// The same picture from fewer pixels. Hidden quads are dropped, and large ones are cut up by their
  /// clips: without their hidden and clear parts, and with their solid parts marked opaque. Valid until
  /// the next call.
  const DrawList& trim(const DrawList& quads);

private:
  /// The stage is judged in square cells.
  static constexpr int cellSide = 16;
  static constexpr int columns = stageSize.x / cellSide, rows = stageSize.y / cellSide;
  using Cells = std::array<std::bitset<columns>, rows>;
  /// The ends are one past the last cell.
  struct Block {
    int left, bottom, right, top;

    std::bitset<columns> row() const { return ~std::bitset<columns>() >> (columns - right + left) << left; }
    Rect area() const;
  };

  void add(const Quad& quad);
  void addInPieces(const Quad& quad, const Rect& shown, const Block& block);
  void addPieces(Quad quad, Cells cells, const Block& block);

  std::unordered_map<TextureId, CoverageMap> maps_;
  Cells hidden_;
  DrawList trimmed_;
};

}  // namespace kolvash
