/*
 * Turns the stored values of the listed keys into one JSON text and back. Writing and reading walk
 * the same lists in the same order, the listed keys first and then the groups' numbered ones,
 * because a value is known by its position alone. A restore takes two steps: read checks the whole
 * text without touching a store, and SetData then writes what it returned. Inserting into the
 * middle of a list would hand a kept text's values to the wrong keys.
 */
#include "online/snapshot.h"

#include <nlohmann/json.hpp>

#include "online/replies.h"
#include "shell/keys.h"

namespace kolvash {

using Json = nlohmann::ordered_json;

// A group with a count of 3 adds its numbers 1, 2 and 3, each with fallback 0 and the group's
// range; a boolean group ends the loop at once.
std::vector<SnapshotKeys::IntEntry> SnapshotKeys::allInts() const {
  auto all = namePlayerPrefsIntegers;
  for (const NewCategory& group : namePlayerPrefsNewCategory) {
    for (int n = 1; !group.boolean && n <= group.count; ++n) {
      all.push_back({keys::numbered(group.name, n), 0, group.range});
    }
  }
  return all;
}

std::vector<std::string> SnapshotKeys::allBools() const {
  auto all = namePlayerPrefsBoolean;
  for (const NewCategory& group : namePlayerPrefsNewCategory) {
    for (int n = 1; group.boolean && n <= group.count; ++n) all.push_back(keys::numbered(group.name, n));
  }
  return all;
}

std::string SnapshotKeys::GetData(const Store& store) const {
  Json strings = Json::array(), ints = Json::array(), bools = Json::array();
  for (const TextEntry& entry : namePlayerPrefsString)
    strings.push_back(store.getString(entry.key, entry.fallback));
  for (const IntEntry& entry : allInts()) ints.push_back(store.getInt(entry.key, entry.fallback));
  for (const std::string& key : allBools()) bools.push_back(store.getBool(key));
  // Bytes that are not UTF-8 are replaced, where a strict dump would throw.
  return Json::array({strings, ints, bools}).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Snapshot> SnapshotKeys::read(std::string_view text, std::string* refused) const {
  const Json lists = parseReply(text);
  if (!lists.is_array() || lists.size() != 3) return std::nullopt;
  for (const Json& list : lists) {
    if (!list.is_array()) return std::nullopt;
  }
  const std::vector<IntEntry> ints = allInts();
  const std::size_t boolCount = allBools().size();
  // Fewer strings are accepted, but more would index past the key list below. Surplus numbers and
  // flags are ignored, while missing ones refuse the record.
  if (lists[0].size() > namePlayerPrefsString.size() || lists[1].size() < ints.size() ||
      lists[2].size() < boolCount) {
    return std::nullopt;
  }
  const auto refuse = [refused](const std::string& key) {
    if (refused) *refused = key;
    return std::nullopt;
  };

  Snapshot data;
  for (std::size_t i = 0; const Json& value : lists[0]) {
    const TextEntry& entry = namePlayerPrefsString[i++];
    if (!value.is_string()) return std::nullopt;
    if (entry.check && !entry.check(value.get_ref<const std::string&>())) return refuse(entry.key);
    data.strings.push_back(value);
  }
  for (std::size_t i = 0; i < ints.size(); ++i) {
    // Fractions pass is_number too, so the number's text goes to decimal, and an empty result
    // refuses the record.
    const auto number = lists[1][i].is_number() ? decimal(lists[1][i].dump()) : std::nullopt;
    if (!number) return std::nullopt;
    if (!ints[i].check.holds(*number)) return refuse(ints[i].key);
    data.ints.push_back(*number);
  }
  for (std::size_t i = 0; i < boolCount; ++i) {
    if (!lists[2][i].is_boolean()) return std::nullopt;
    data.bools.push_back(lists[2][i]);
  }
  return data;
}

// The int and bool lists are indexed without a check, so the data must come from read with the
// same key lists. Text keys beyond the data's strings keep their stored values.
void SnapshotKeys::SetData(Store& store, const Snapshot& data) const {
  for (std::size_t i = 0; const auto& text : data.strings)
    store.setString(namePlayerPrefsString[i++].key, text);
  for (std::size_t i = 0; const auto& entry : allInts()) store.setInt(entry.key, data.ints[i++]);
  for (std::size_t i = 0; const auto& key : allBools()) store.setBool(key, data.bools[i++]);
}

}  // namespace kolvash
