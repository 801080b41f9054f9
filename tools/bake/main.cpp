// The baker's command line. docs/assets.md describes what it reads and writes.
#include <fmt/format.h>

#include <vector>

#include "preview.h"

namespace {

using namespace kolvash::bake;

constexpr auto usage = "usage: kolvash-bake preview SHEET.svg OUT.png [--scale N] [--match TEXT]";

void runPreview(const std::vector<std::string>& words) {
  double scale = 1;
  std::string match;
  for (std::size_t i = 3; i < words.size(); i += 2) {
    if (i + 1 == words.size() || (words[i] != "--scale" && words[i] != "--match"))
      throw std::runtime_error(usage);
    if (words[i] == "--match") match = words[i + 1];
    if (words[i] == "--scale") scale = std::atof(words[i + 1].c_str());
  }
  if (!(scale > 0)) throw std::runtime_error(usage);
  preview(words[1], words[2], scale, match);
}

}  // namespace

int main(int count, char** arguments) try {
  const std::vector<std::string> words(arguments + 1, arguments + count);
  if (words.size() < 3) throw std::runtime_error(usage);
  if (words[0] == "preview") {
    runPreview(words);
  } else {
    throw std::runtime_error(usage);
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "kolvash-bake: {}\n", error.what());
  return 1;
}
