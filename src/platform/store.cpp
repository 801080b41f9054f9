/*
 * Keeps typed values in a map and, beside it, the set of keys that differ from what was last
 * marked saved. Reads go through `find`, which checks the kind; writes and deletions record their
 * key. A changed key that is absent from the values was therefore deleted.
 */
#include "platform/store.h"

#include <algorithm>
#include <limits>

namespace kolvash {
namespace {

template <class T>
const T* find(const Store::Values& values, std::string_view key) {
  const auto entry = values.find(key);
  return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class T>
T valueOr(const Store::Values& values, std::string_view key, T fallback) {
  const T* value = find<T>(values, key);
  return value ? *value : fallback;
}

}  // namespace

int Store::getInt(std::string_view key, int fallback) const { return valueOr(values_, key, fallback); }
float Store::getFloat(std::string_view key, float fallback) const { return valueOr(values_, key, fallback); }
bool Store::getBool(std::string_view key, bool fallback) const { return valueOr(values_, key, fallback); }

std::string Store::getString(std::string_view key, std::string_view fallback) const {
  // The fallback becomes a `std::string` because the lookup's type is deduced from it and must be
  // one of the kinds in `Value`.
  return valueOr(values_, key, std::string(fallback));
}

void Store::set(std::string_view key, Value value) {
  const auto entry = values_.find(key);
  // Variants are equal only if their kinds match too, so replacing int 1 with bool true still
  // counts as a change.
  if (entry != values_.end() && entry->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_.emplace(key);
}

int Store::addInt(std::string_view key, long long amount, int fallback) {
  using Limits = std::numeric_limits<int>;
  // The sum is made in `long long`, so 2147483647 plus 1 is clamped back to 2147483647 instead of
  // overflowing an int.
  const auto sum =
      static_cast<int>(std::clamp<long long>(getInt(key, fallback) + amount, Limits::min(), Limits::max()));
  set(key, sum);
  return sum;
}

void Store::deleteKey(std::string_view key) {
  const auto entry = values_.find(key);
  if (entry == values_.end()) return;
  // Recorded before the erase, since `key` may view the very string that the erase destroys.
  changed_.emplace(key);
  values_.erase(entry);
}

void Store::deleteAll() {
  for (const auto& [key, value] : values_) changed_.insert(key);
  values_.clear();
}

}  // namespace kolvash
