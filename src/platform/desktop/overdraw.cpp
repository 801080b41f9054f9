/*
 * Trims a list of quads so that less is painted over. Quads are taken from the last drawn to the
 * first, and a grid of stage cells records where solid ones already cover the stage; what lies
 * wholly behind such cells is dropped. Large upright quads are cut into pieces by a summary of
 * their texture, which tells clear, solid and partial patches apart. The result is turned back
 * into drawing order.
 */
#include "platform/desktop/overdraw.h"

#include <ranges>

#include "platform/desktop/quad_clipping.h"

namespace kolvash {
namespace {

/// In texels.
constexpr int blockSide = 8;
/// With fewer cells, cutting up a quad or giving its solid part a batch costs more than it saves.
constexpr int cellsWorthCutting = 64, cellsWorthABatch = 400;

}  // namespace

// Builds running totals of blocks, with a spare row and column of zeros so that lookups at the
// edge need no special case. A texture 20 texels wide has 3 blocks across and a stride of 4.
CoverageMap::CoverageMap(const Bitmap& texture)
    : width_(texture.width), height_(texture.height), stride_((width_ + blockSide - 1) / blockSide + 1) {
  sums_.resize(stride_);
  for (int top = 0; top < height_; top += blockSide) {
    const int bottom = std::min(top + blockSide, height_);
    Count inRow;
    sums_.emplace_back();
    for (int left = 0; left < width_; left += blockSide) {
      std::uint32_t any = 0, all = ~0u;
      const auto scan = [&](auto across) {
        for (int y = top; y < bottom; ++y) {
          const std::uint32_t* texels = &texture.pixels[y * width_ + left];
          for (int x = 0; x < across; ++x) any |= texels[x], all &= texels[x];
        }
      };
      // A width known to the compiler is scanned several texels at a time.
      left + blockSide <= width_ ? scan(std::integral_constant<int, blockSide>()) : scan(width_ - left);
      // One texel that isn't zero, colour included, makes a block inked; one whose top byte is
      // below 255 keeps it from being solid.
      inRow.inked += any != 0;
      inRow.solid += all >> 24 == 255;
      const Count above = sums_.end()[-stride_];
      sums_.push_back({above.inked + inRow.inked, above.solid + inRow.solid});
    }
  }
}

Coverage CoverageMap::between(Vec2 uvA, Vec2 uvB) const {
  const auto blocks = [](float a, float b, int size) {
    const auto blockAt = [&](float texel) { return int(std::clamp(texel, 0.f, size - 1.f)) / blockSide; };
    // Half a texel more on each side takes in the neighbours that smooth sampling blends. With 64
    // texels, 0.25 to 0.5 becomes 15.5 to 32.5, which is blocks 1 up to but not including 5.
    return std::pair(blockAt(std::min(a, b) * size - 0.5f), blockAt(std::max(a, b) * size + 0.5f) + 1);
  };
  const auto [left, right] = blocks(uvA.x, uvB.x, width_);
  const auto [top, bottom] = blocks(uvA.y, uvB.y, height_);
  const Count *above = &sums_[top * stride_], *below = &sums_[bottom * stride_];
  if (below[right].inked - below[left].inked == above[right].inked - above[left].inked)
    return Coverage::Clear;
  const int solid = below[right].solid - below[left].solid - above[right].solid + above[left].solid;
  return solid == (right - left) * (bottom - top) ? Coverage::Solid : Coverage::Partial;
}

Rect OverdrawTrimmer::Block::area() const {
  return {stageRect.min + Vec2(left, bottom) * cellSide, stageRect.min + Vec2(right, top) * cellSide};
}

const DrawList& OverdrawTrimmer::trim(const DrawList& quads) {
  hidden_ = {};
  trimmed_.clear();
  for (const Quad& quad : quads | std::views::reverse) add(quad);
  std::ranges::reverse(trimmed_);
  return trimmed_;
}

void OverdrawTrimmer::add(const Quad& quad) {
  const Rect shown = boundsOf(quad).intersection(quad.clip);
  if (shown.empty()) return;
  // The grid covers the stage alone, so a quad that reaches beyond it is kept whole and hides
  // nothing.
  if (shown.intersection(stageRect) != shown) return trimmed_.push_back(quad);

  const Vec2 from = (shown.min - stageRect.min) / cellSide, to = (shown.max - stageRect.min) / cellSide;
  const Block block{int(from.x), int(from.y), int(std::ceil(to.x)), int(std::ceil(to.y))};
  if ((block.right - block.left) * (block.top - block.bottom) >= cellsWorthCutting && isUpright(quad)) {
    return addInPieces(quad, shown, block);
  }
  const auto touched = block.row();
  for (int row = block.bottom; row < block.top; ++row) {
    if ((touched & ~hidden_[row]).any()) return trimmed_.push_back(quad);
  }
}

void OverdrawTrimmer::addInPieces(const Quad& quad, const Rect& shown, const Block& block) {
  const CoverageMap& map = maps_.at(quad.texture);
  const Vec2 origin = quad.corners[0], span = quad.corners[2] - origin;
  const Vec2 uvPerUnit{quad.uv.size().x / span.x, quad.uv.size().y / span.y};
  const auto uvAt = [&](Vec2 point) {
    return quad.uv.min + Vec2{(point.x - origin.x) * uvPerUnit.x, (point.y - origin.y) * uvPerUnit.y};
  };

  Cells blended, solid;
  int solidCount = 0;
  for (int row = block.bottom; row < block.top; ++row) {
    for (int column = block.left; column < block.right; ++column) {
      if (hidden_[row][column]) continue;
      const Rect cell = Block{column, row, column + 1, row + 1}.area(), part = cell.intersection(shown);
      const Coverage coverage = quad.opaque ? Coverage::Solid : map.between(uvAt(part.min), uvAt(part.max));
      if (coverage == Coverage::Solid && quad.tint.a >= 1) {
        solid[row][column] = true;
        ++solidCount;
        // A cell that the quad covers only in part still shows what lies behind it.
        hidden_[row][column] = part == cell;
      } else if (coverage != Coverage::Clear) {
        blended[row][column] = true;
      }
    }
  }
  if (solidCount < cellsWorthABatch) {
    // Too few solid cells for a batch of their own are drawn with the rest, but still hide what is
    // behind.
    for (int row = block.bottom; row < block.top; ++row) blended[row] |= solid[row];
    return addPieces(quad, blended, block);
  }
  addPieces(quad, blended, block);
  Quad core = quad;
  core.opaque = true;
  addPieces(core, solid, block);
}

/// Covers the cells with few rectangles: each grows to the right as far as it can, and then upwards.
void OverdrawTrimmer::addPieces(Quad quad, Cells cells, const Block& block) {
  const Rect clip = quad.clip;
  for (int row = block.bottom; row < block.top; ++row) {
    for (int column = block.left; cells[row].any(); ++column) {
      if (!cells[row][column]) continue;
      Block piece{column, row, column, row};
      while (piece.right < block.right && cells[row][piece.right]) ++piece.right;
      // The first pass takes the starting row itself. With columns 3 to 5 set in row 0 and 2 to 6
      // in row 1, the piece takes 3 to 5 of both, leaving 2 and 6 of row 1 for later pieces.
      for (const auto run = piece.row(); piece.top < block.top && (cells[piece.top] & run) == run;) {
        cells[piece.top++] &= ~run;
      }
      // Only the clip changes, so each piece shows the same part of the texture as the whole quad
      // did.
      quad.clip = piece.area().intersection(clip);
      trimmed_.push_back(quad);
    }
  }
}

}  // namespace kolvash
