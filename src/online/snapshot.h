// The cloud save's text: the values of listed keys as [[strings],[ints],[bools]], without their names.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/store.h"

namespace kolvash {

/// The keys `name`1 to `name``count`.
struct NewCategory {
  std::string name;
  int count = 0;
  bool boolean = false;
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
  template <class T>
  struct Entry {
    std::string key;
    /// What the game reads while the key is missing. A restore writes it out, so the two must agree.
    T fallback{};
  };

  std::vector<Entry<std::string>> namePlayerPrefsString;
  std::vector<Entry<int>> namePlayerPrefsIntegers;
  std::vector<std::string> namePlayerPrefsBoolean;
  std::vector<NewCategory> namePlayerPrefsNewCategory;

  std::string GetData(const Store& store) const;
  /// Nothing for a text that is not JSON, is short or holds a value of the wrong kind.
  std::optional<Snapshot> read(std::string_view text) const;
  /// Keys outside the snapshot keep their values.
  void SetData(Store& store, const Snapshot& data) const;

private:
  // The listed keys, followed by those of the groups.
  std::vector<Entry<int>> allInts() const;
  std::vector<std::string> allBools() const;
};

}  // namespace kolvash
