/*
 * Splits a score into table rows, lines shared by all tunes, and one source per tune. Each source
 * is then filled in with each variant from the table, and only the result is parsed, so names and
 * settings may differ between variants.
 */
#include "score.h"

#include <sstream>

#include "variant.h"

namespace kolvash::bake {
namespace {

/// The cells of a table row, with single spaces between their words.
std::vector<std::string> cells(const std::string& row) {
  // Starts with one cell, so `a | b` gives two, and two bars in a row leave an empty one between
  // them. A bar counts only as a word of its own.
  std::vector<std::string> all(1);
  for (const auto& word : words(row)) {
    if (word == "|") {
      all.emplace_back();
    } else {
      all.back() += (all.back().empty() ? "" : " ") + word;
    }
  }
  return all;
}

/// The first row of the table names its columns. Without a table there is one variant, which is empty.
std::vector<Variant> variantsOf(const std::vector<std::vector<std::string>>& table) {
  // The header makes no variant: four rows give three, and a header alone gives none, and so no
  // tunes.
  std::vector<Variant> variants(table.empty() ? 1 : table.size() - 1);
  for (std::size_t row = 1; row < table.size(); ++row) {
    if (table[row].size() != table[0].size())
      throw std::runtime_error("the rows of the table differ in length");
    for (std::size_t i = 0; i < table[0].size(); ++i) variants[row - 1][table[0][i]] = table[row][i];
  }
  return variants;
}

Tune readTune(const std::string& abc) {
  Tune tune{.abc = abc};
  std::istringstream lines(abc);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("T:")) std::istringstream(line.substr(2)) >> tune.name;
    // To ABC these lines are comments, so they can stay in the tune's text.
    if (!line.starts_with("%!")) continue;
    const auto setting = words(line.substr(2));
    const auto key = setting.empty() ? "" : setting[0];
    if (key == "loop") {
      tune.loop = true;
    } else if (key == "stereo") {
      // A known key with the wrong number of values falls through to the error at the end, as
      // `gain` without a number does.
      tune.channels = 2;
    } else if (key == "gain" && setting.size() == 2) {
      tune.gain = std::stod(setting[1]);
    } else if (key == "tuning" && setting.size() == 1 + tune.tuning.size()) {
      for (std::size_t i = 0; i < tune.tuning.size(); ++i) tune.tuning[i] = std::stod(setting[i + 1]);
    } else if (key == "sox") {
      // Several `sox` lines add up to one chain, in the order they are written.
      tune.effects.insert(tune.effects.end(), setting.begin() + 1, setting.end());
    } else {
      throw std::runtime_error("not a setting: " + line);
    }
  }
  if (tune.name.empty()) throw std::runtime_error("a tune needs its name as a T: line");
  return tune;
}

}  // namespace

std::vector<Tune> readScore(const fs::path& score) try {
  std::string shared;
  std::vector<std::string> sources;
  std::vector<std::vector<std::string>> table;
  std::istringstream lines(readFile(score));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("%|")) {
      table.push_back(cells(line.substr(2)));
    } else if (line.starts_with("X:")) {
      // Each tune gets the number 1, as it will stand alone in its text.
      sources.push_back("X:1\n");
    } else if (!line.empty()) {
      (sources.empty() ? shared : sources.back()) += line + '\n';
      // Puts the shared lines behind the title, so that X: and T: stay first. They are complete by
      // then, because once a tune has begun no line joins them.
      if (line.starts_with("T:") && !sources.empty()) sources.back() += shared;
    }
  }
  std::vector<Tune> tunes;
  for (const auto& variant : variantsOf(table)) {
    // Two tunes and three variants make six, grouped by variant.
    for (const auto& source : sources) tunes.push_back(readTune(substitute(source, variant)));
  }
  return tunes;
} catch (const std::exception& error) {
  throw std::runtime_error(score.string() + ": " + error.what());
}

}  // namespace kolvash::bake
