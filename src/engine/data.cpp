/*
 * Parses each JSON file once and hands out nodes, which pair a pointer into the parsed value with
 * the text of its place. Each step down, by field or index, extends that place, and a reader that
 * meets the wrong kind throws a Fault that starts with it. The nodes borrow from files_, so
 * DataFiles must outlive them.
 */
#include "engine/data.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/fonts.h"
#include "engine/game.h"
#include "engine/unicode.h"

namespace kolvash {
namespace {

/// A heh, a half-space and a yeh that ends the word: the ezafe as some write it. Followed by a letter it
/// is part of a word ("درجه‌یک"), and the indefinite is "ه‌ای".
bool writesEzafeWithYeh(std::string_view text) {
  // The added space gives a yeh at the very end of the text a character after it to test. Writing
  // at + 3 on the left also keeps texts of fewer than four characters from wrapping the unsigned
  // size.
  const std::u32string characters = toCodePoints(text) + U' ';
  for (std::size_t at = 0; at + 3 < characters.size(); ++at) {
    if (characters[at] != U'ه' || characters[at + 1] != U'\u200c' ||
        toPersianLetter(characters[at + 2]) != U'ی')
      continue;
    const char32_t next = characters[at + 3];
    // A second half-space or an Arabic-script letter continues the word. Digits and the four
    // listed marks lie in the same code range but end it.
    const bool wordGoesOn =
        next == U'\u200c' || (isArabicScript(next) && !isDigit(next) &&
                              std::u32string_view(U"،؛؟٬").find(next) == std::u32string_view::npos);
    if (!wordGoesOn) return true;
  }
  return false;
}

template <class T>
std::vector<T> each(const DataNode& list, T (DataNode::*read)() const) {
  std::vector<T> values;
  for (const DataNode& item : list.items()) values.push_back((item.*read)());
  return values;
}

}  // namespace

bool DataNode::has(std::string_view field) const { return value_->contains(field); }

DataNode DataNode::operator[](std::string_view field) const {
  // On a value that is not an object, find gives end(), so this is reported as a missing field
  // too.
  const auto found = value_->find(field);
  if (found == value_->end()) reject("lacks the field \"" + std::string(field) + "\"");
  // Field "price" of entry 3 in shop.json gets the place "shop.json: /3/price".
  return {*found, place_ + "/" + std::string(field)};
}

DataNode DataNode::item(std::size_t index) const {
  if (!value_->is_array() || index >= value_->size()) reject("has no entry " + std::to_string(index));
  return {(*value_)[index], place_ + "/" + std::to_string(index)};
}

std::vector<DataNode> DataNode::items() const {
  if (!value_->is_array()) reject("is not a list");
  std::vector<DataNode> nodes;
  for (std::size_t i = 0; i < value_->size(); ++i) nodes.push_back(item(i));
  return nodes;
}

int DataNode::integer() const {
  return integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int DataNode::integer(int min, int max) const {
  if (!value_->is_number_integer()) reject("is not a whole number");
  // Compared as a double, so 3000000000 is refused rather than wrapped into an int. A value
  // written as 1.0 has already failed the check above.
  const auto value = value_->get<double>();
  if (value < min || value > max)
    reject("is not between " + std::to_string(min) + " and " + std::to_string(max));
  return static_cast<int>(value);
}

float DataNode::number() const {
  // Whole numbers pass as well: 3 is read as 3.0.
  if (!value_->is_number()) reject("is not a number");
  return value_->get<float>();
}

bool DataNode::flag() const {
  if (!value_->is_boolean()) reject("is neither true nor false");
  return value_->get<bool>();
}

std::string DataNode::text() const {
  if (!value_->is_string()) reject("is not a text");
  return value_->get<std::string>();
}

// The reader passed on takes no arguments, which picks the integer overload without a range.
std::vector<int> DataNode::integers() const { return each<int>(*this, &DataNode::integer); }
std::vector<float> DataNode::numbers() const { return each(*this, &DataNode::number); }
std::vector<std::string> DataNode::texts() const { return each(*this, &DataNode::text); }

void DataNode::reject(const std::string& reason) const { throw Fault(place_ + " " + reason); }

void checkSpelling(const DataNode& node) {
  if (node.value_->is_string() && writesEzafeWithYeh(node.value_->get_ref<const std::string&>()))
    node.reject("writes the ezafe as \"ه‌ی\"; write \"هٔ\"");
  if (node.value_->is_array()) {
    for (const DataNode& item : node.items()) checkSpelling(item);
  } else if (node.value_->is_object()) {
    // Goes down through node[field] rather than value, so that the fault names the field.
    for (const auto& [field, value] : node.value_->items()) checkSpelling(node[field]);
  }
}

DataFiles::DataFiles(Game& game) : directory_(game.platform().assetDir + "/data/") {}

DataNode DataFiles::open(const std::string& file) {
  // A new name gets an empty entry, which stays empty if reading or parsing throws, so a later
  // call tries the file again.
  auto& parsed = files_[file];
  if (!parsed) {
    std::ifstream stream(directory_ + file);
    if (!stream) throw Fault("cannot read " + directory_ + file);
    try {
      parsed = std::make_shared<const nlohmann::json>(nlohmann::json::parse(stream));
    } catch (const nlohmann::json::exception& error) {
      throw Fault(file + " is not valid JSON: " + error.what());
    }
    checkSpelling({*parsed, file + ": "});
  }
  return {*parsed, file + ": "};
}

}  // namespace kolvash
