// Reads the JSON tables under assets/data. An error names the file, the entry and the field.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace kolvash {

class Game;

/// A value in a data file. Asking for a missing field or for the wrong kind is a fault.
class DataNode {
public:
  DataNode(const nlohmann::json& value, std::string place) : value_(&value), place_(std::move(place)) {}

  bool has(std::string_view field) const;
  DataNode operator[](std::string_view field) const;
  DataNode item(std::size_t index) const;
  std::vector<DataNode> items() const;

  int integer() const;
  /// An integer in min..max.
  int integer(int min, int max) const;
  float number() const;
  bool flag() const;
  std::string text() const;
  std::vector<int> integers() const;
  std::vector<float> numbers() const;
  std::vector<std::string> texts() const;

  /// For a check of the reader's own.
  [[noreturn]] void reject(const std::string& reason) const;

private:
  friend void checkSpelling(const DataNode& node);

  const nlohmann::json* value_;
  std::string place_;
};

/// Refuses a text anywhere under `node` that breaks a rule of the game's spelling: the ezafe after a silent
/// heh is its mark alone ("خانهٔ ما"), never "ه‌ی". Every file is checked so when it is read.
void checkSpelling(const DataNode& node);

/// Keeps each file parsed for the life of the game. Reached through `Game::data`.
class DataFiles {
public:
  explicit DataFiles(Game& game);
  DataNode open(const std::string& file);

private:
  std::string directory_;
  std::map<std::string, std::shared_ptr<const nlohmann::json>> files_;
};

}  // namespace kolvash
