// The baker's command line. docs/assets.md describes what it reads and writes.
#include <fmt/format.h>

#include <algorithm>

#include "atlas.h"
#include "preview.h"
#include "sound.h"

namespace {

using namespace kolvash::bake;
using Arguments = std::vector<std::string>;

// Also serves as the error text: wrong arguments throw it, and `main` prints it after the
// program's name and returns 1.
constexpr auto usage = R"(usage:
  preview SHEET.svg OUT.png [--scale N] [--match TEXT]
  art SHEET.svg FOLDER
  sound SCORE.abc FOLDER
  index-art ROOT FOLDER...
  index-sound ROOT FOLDER...)";

// `rest` is the output file followed by pairs of option and value, so `out.png --scale 2 --match
// coin` takes two rounds, at i = 1 and i = 3. A repeated option keeps its last value.
void runPreview(const std::string& sheet, const Arguments& rest) {
  double scale = 1;
  std::string match;
  for (std::size_t i = 1; i < rest.size(); i += 2) {
    // Refuses a last option without a value before rest[i + 1] is read.
    if (i + 1 == rest.size() || (rest[i] != "--scale" && rest[i] != "--match"))
      throw std::runtime_error(usage);
    if (rest[i] == "--match") match = rest[i + 1];
    if (rest[i] == "--scale") scale = std::atof(rest[i + 1].c_str());
  }
  // atof gives 0 for text that is no number, and the negated test refuses NaN as well.
  if (!(scale > 0)) throw std::runtime_error(usage);
  preview(sheet, rest[0], scale, match);
}

/// Removes what was baked from sources that are gone.
void sweep(const fs::path& root, const Arguments& kept) {
  for (const auto& entry : fs::directory_iterator(root)) {
    // An entry without an `index` inside, such as the root's own index file, is left in place.
    const bool baked = fs::exists(entry.path() / "index");
    if (baked && std::ranges::count(kept, entry.path().filename().string()) == 0) fs::remove_all(entry);
  }
}

}  // namespace

int main(int count, char** arguments) try {
  if (count < 3) throw std::runtime_error(usage);
  const std::string command = arguments[1], path = arguments[2];
  const Arguments rest(arguments + 3, arguments + count);
  if (command == "preview" && !rest.empty()) {
    runPreview(path, rest);
  } else if (command == "art" && rest.size() == 1) {
    bakeAtlas(path, rest[0]);
  } else if (command == "sound" && rest.size() == 1) {
    bakeSounds(path, rest[0]);
  } else if (command == "index-art" || command == "index-sound") {
    (command == "index-art" ? indexAtlases : indexSounds)(path, rest);
    // Comes after the indexing, so when that throws, nothing has been removed yet.
    sweep(path, rest);
  } else {
    throw std::runtime_error(usage);
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "kolvash-bake: {}\n", error.what());
  return 1;
}
