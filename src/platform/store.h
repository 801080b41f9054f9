// A key-value store held in memory, which remembers what changed until its save file takes the changes.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace kolvash {

class Store {
public:
  using Value = std::variant<int, float, std::string, bool>;
  using Values = std::map<std::string, Value, std::less<>>;

  Store() = default;
  explicit Store(Values values) : values_(std::move(values)) {}

  // A key that is missing, or holds another kind, reads as `fallback`. A read never creates a key.
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  bool getBool(std::string_view key, bool fallback = false) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  bool hasKey(std::string_view key) const { return values_.contains(key); }

  void set(std::string_view key, Value value);
  void setInt(std::string_view key, int value) { set(key, value); }
  void setFloat(std::string_view key, float value) { set(key, value); }
  void setBool(std::string_view key, bool value) { set(key, value); }
  void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
  /// Adds to an int key, stopping at the limits of 32 bits, and returns the new value.
  int addInt(std::string_view key, long long amount, int fallback = 0);
  void deleteKey(std::string_view key);
  void deleteAll();

  const Values& values() const { return values_; }
  /// The keys written or deleted since `markSaved`.
  const std::set<std::string>& changedKeys() const { return changed_; }
  void markSaved() { changed_.clear(); }

private:
  Values values_;
  std::set<std::string> changed_;
};

}  // namespace kolvash
