// The cloud save's text: the values of listed keys as [[strings],[ints],[bools]], without their names.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store.h"

namespace kolvash {

/// The values that play can give an int key.
struct IntRange {
  int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();

  bool holds(int value) const { return value >= lowest && value <= highest; }
};

/// The keys `name`1 to `name``count`.
struct NewCategory {
  std::string name;
  int count = 0;
  bool boolean = false;
  /// Of an int group.
  IntRange range{};
};

/// A checked record, which holds a value of the right kind for every key that a restore writes.
struct Snapshot {
  // The account panels show these three.
  static constexpr std::size_t coinPosition = 17, gemPosition = 19, levelPosition = 22;

  std::vector<std::string> strings;
  std::vector<int> ints;
  std::vector<bool> bools;
};

class SnapshotKeys {
public:
  template <class T, class Check>
  struct Entry {
    std::string key;
    /// What the game reads while the key is missing. A restore writes it out, so the two must agree.
    T fallback{};
    /// What a restore takes.
    Check check{};
  };
  using IntEntry = Entry<int, IntRange>;
  /// Null takes any text.
  using TextEntry = Entry<std::string, bool (*)(std::string_view)>;

  std::vector<TextEntry> namePlayerPrefsString;
  std::vector<IntEntry> namePlayerPrefsIntegers;
  std::vector<std::string> namePlayerPrefsBoolean;
  std::vector<NewCategory> namePlayerPrefsNewCategory;

  std::string GetData(const Store& store) const;
  /// Nothing for a text that is not JSON, is short, or holds a value of the wrong kind or one that play
  /// can't give its key; `refused` then names the first such key, if there is one.
  std::optional<Snapshot> read(std::string_view text, std::string* refused = nullptr) const;
  /// Keys outside the snapshot keep their values.
  void SetData(Store& store, const Snapshot& data) const;

private:
  // The listed keys, followed by those of the groups.
  std::vector<IntEntry> allInts() const;
  std::vector<std::string> allBools() const;
};

}  // namespace kolvash
