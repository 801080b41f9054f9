/*
 * Draws a contact sheet in three passes: the chosen sprites are rendered in parallel, laid out in
 * rows once their sizes are known, and painted one after another with a single cairo pen. A cell
 * and its drawing share an index throughout, so neither list may be reordered alone.
 */
#include "preview.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "render.h"

namespace kolvash::bake {
namespace {

constexpr int gap = 8;
constexpr int labelHeight = 15;
// An estimate of the label font's average letter, so that the layout can do without measuring
// text.
constexpr double letterWidth = 6.2;

struct Cell {
  Bitmap picture;
  std::string label;
  int x = 0, y = 0;

  int width() const { return std::max(picture.width, int(label.size() * letterWidth)); }
};

/// The length of the folders that all the names start with; labels leave them out.
std::size_t sharedFolders(const std::vector<Drawing>& drawings) {
  // Needs at least one drawing, which `preview` makes sure of.
  std::string shared = drawings.front().name;
  for (const auto& drawing : drawings)
    shared.erase(std::ranges::mismatch(shared, drawing.name).in1, shared.end());
  // Goes back to the last slash, so `ui/bar` and `ui/bat` share 3 characters, not 5. Without a
  // slash, npos + 1 wraps to 0 and the labels stay whole.
  return shared.rfind('/') + 1;
}

/// Places the cells in rows, and returns the size of the whole.
std::pair<int, int> layOut(std::vector<Cell>& cells) {
  double area = 0;
  for (const auto& cell : cells) area += (cell.width() + gap) * (cell.picture.height + labelHeight + gap);
  // Aims at a sheet about 1.6 times as wide as it is high: an area of 4,000,000 gives rows of 2529
  // pixels.
  const int rowWidth = std::max(1000., std::sqrt(area * 1.6));
  int x = gap, y = gap, width = 0, height = 0;
  for (auto& cell : cells) {
    // A cell wider than the row stays where it is if it is the first, as a break would only leave
    // an empty row. `height` is already the bottom of the tallest cell so far, gap included.
    if (x > gap && x + cell.width() > rowWidth) x = gap, y = height;
    cell.x = x, cell.y = y;
    x += cell.width() + gap;
    width = std::max(width, x);
    height = std::max(height, y + cell.picture.height + labelHeight + gap);
  }
  return {width, height};
}

void paint(cairo_t* pen, Cell& cell, const Drawing& drawing, double scale) {
  auto& [width, height, pixels] = cell.picture;
  // Drops the previous cell's translation, which would otherwise add up.
  cairo_identity_matrix(pen);
  cairo_translate(pen, cell.x, cell.y);
  cairo_set_source_rgb(pen, .82, .71, .58);
  cairo_rectangle(pen, 0, 0, width, height);
  cairo_fill(pen);

  // Borrows the pixels without copying them, so the cell has to outlive this surface.
  auto* picture = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                      CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_set_source_surface(pen, picture, 0, 0);
  cairo_paint(pen);

  // The pivot is marked by ticks outside the frame, which leave the picture as it is.
  cairo_set_source_rgb(pen, .2, .1, .1);
  cairo_surface_destroy(picture);
  // The pivot is the origin of the drawing's coordinates: a left of -16 at scale 2 puts it 32
  // pixels into the frame. One outside the frame is marked at the nearest edge.
  cairo_rectangle(pen, std::clamp<double>(-drawing.left * scale, 0, width) - 1, -4, 2, 4);
  cairo_rectangle(pen, -4, std::clamp<double>(-drawing.top * scale, 0, height) - 1, 4, 2);
  cairo_fill(pen);
  cairo_move_to(pen, 0, height + labelHeight - 3);
  cairo_show_text(pen, cell.label.c_str());
  cairo_new_path(pen);
}

}  // namespace

void preview(const fs::path& sheet, const fs::path& png, double scale, const std::string& match) {
  auto drawings = readSheet(sheet);
  // An empty `match` is found in every name and so keeps all sprites.
  std::erase_if(drawings, [&](const Drawing& each) { return each.name.find(match) == std::string::npos; });
  if (drawings.empty())
    throw std::runtime_error(fmt::format("{}: no sprite matches '{}'", sheet.string(), match));

  const auto shared = sharedFolders(drawings);
  std::vector<Cell> cells(drawings.size());
  inParallel(cells.size(), [&](std::size_t i) {
    const auto& drawing = drawings[i];
    // Rounds up to whole pixels, so 10.5 becomes 11. Each call writes only its own cell.
    cells[i] = {render(drawing, std::ceil(drawing.width * scale), std::ceil(drawing.height * scale)),
                drawing.name.substr(shared)};
  });

  const auto [width, height] = layOut(cells);
  auto* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  auto* pen = cairo_create(surface);
  cairo_set_source_rgb(pen, .76, .64, .51);
  cairo_paint(pen);
  cairo_select_font_face(pen, "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(pen, 11);
  for (std::size_t i = 0; i < cells.size(); ++i) paint(pen, cells[i], drawings[i], scale);
  if (png.has_parent_path()) fs::create_directories(png.parent_path());
  const auto status = cairo_surface_write_to_png(surface, png.c_str());
  cairo_destroy(pen);
  cairo_surface_destroy(surface);
  // Thrown only now, so that the pen and the surface are released on failure too.
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(png.string() + ": " + cairo_status_to_string(status));
  fmt::print("{}: {} sprites, {} x {}\n", png.string(), cells.size(), width, height);
}

}  // namespace kolvash::bake
