/*
 * Turns reply text into checked values, giving an empty optional, an empty list or a discarded
 * JSON value where it can't. JSON replies go through parseReply, which bounds size and depth, and
 * their numbers through decimalIn; gift lists are plain text taken apart line by line. The line
 * readers consume the view they are given, so the order of their calls is the order of the lines.
 */
#include "online/replies.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "online/server_paths.h"
#include "platform/numbers.h"

namespace kolvash {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t mostGifts = 10;
// The longest reply is a saved game.
constexpr std::size_t longestJson = mostRecordBytes;
constexpr int deepestJson = 8;

/// A JSON number and a string of digits read alike.
std::optional<int> decimalIn(const Json& value) {
  // A number is turned back into its text, so both forms are judged by the same rule in decimal.
  if (value.is_string()) return decimal(value.get_ref<const std::string&>());
  return value.is_number() ? decimal(value.dump()) : std::nullopt;
}

std::optional<int> countIn(const Json& status, const char* member) {
  // contains is false for anything but an object, so a discarded or misshapen status ends here
  // before it is indexed.
  if (!status.contains(member) || !status[member].contains("count1")) return std::nullopt;
  const auto count = decimalIn(status[member]["count1"]);
  return count && isGrantable(*count) ? count : std::nullopt;
}

/// A line ends at a line feed, a carriage return, or both.
std::string_view takeLine(std::string_view& text) {
  // With no line ending left, the rest of the text is the line, and the view becomes empty.
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  text.remove_prefix(line.size());
  if (text.starts_with('\r')) text.remove_prefix(1);
  if (text.starts_with('\n')) text.remove_prefix(1);
  return line;
}

// Reads one block: category, amount, reason lines, then a line starting with "---". The lines "1",
// "50", "Hello", "---" give category 1, amount 50 and reason "Hello". If the text runs out before
// the dashes, the block counts as cut short and gives nothing.
std::optional<GiftStruct> takeGift(std::string_view& text) {
  const auto category = decimal(takeLine(text));
  const auto item = decimal(takeLine(text));
  if (!category || !item) return std::nullopt;
  GiftStruct gift{*category, *item};
  for (bool first = true; !text.empty(); first = false) {
    const std::string_view line = takeLine(text);
    if (line.starts_with("---")) return gift;
    gift.Reason.append(first ? "" : "\n").append(line);
  }
  return std::nullopt;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view white = " \t\r\n\f\v";
  // For text that is all white space the search finds nothing, and min then removes the whole
  // view. The last search also finds nothing, and adding 1 wraps it to 0, which yields an empty
  // view.
  text.remove_prefix(std::min(text.find_first_not_of(white), text.size()));
  return text.substr(0, text.find_last_not_of(white) + 1);
}

std::string lowerCased(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::optional<int> decimal(std::string_view text) {
  text = trimmed(text);
  // "+5" is read as 5. The plus of "+-5" stays on, so that it is not cut down to -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return parseNumber<int>(text);
}

Json parseReply(std::string_view text) {
  if (text.size() > longestJson) return Json::value_t::discarded;
  bool tooDeep = false;
  // Returning false merely drops the element concerned while parsing goes on, so the flag is kept
  // to refuse the whole value afterwards.
  const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
    tooDeep |= depth > deepestJson;
    return !tooDeep;
  };
  Json value = Json::parse(text, watchDepth, false);
  if (tooDeep) return Json::value_t::discarded;
  return value;
}

bool isWholeJson(std::string_view text) { return Json::accept(text); }

// Takes its own copy, since the brackets are erased in place: "[{"count1":3}]" becomes
// "{"count1":3}". Both counts must be present and grantable, or neither is returned.
std::optional<CountInvitedStatus> readInvitedStatus(std::string text) {
  // The counts may come wrapped in arrays.
  std::erase_if(text, [](char c) { return c == '[' || c == ']'; });
  const Json status = parseReply(text);
  const auto received = countIn(status, "countRewardReceived");
  const auto notReceived = countIn(status, "countRewardNotReceived");
  if (!received || !notReceived) return std::nullopt;
  return CountInvitedStatus{*received, *notReceived};
}

std::optional<LatestVersion> readLatestVersion(std::string_view text) {
  const Json rows = parseReply(text);
  // The size is tested before positions 1 and 3 are reached. A plain number or string has size 1
  // and null has 0, so those rows fail as well.
  if (!rows.is_array() || rows.empty() || rows[0].size() < 4) return std::nullopt;
  // The row is an array or an object, and is read by position either way.
  const auto bundle = decimalIn(*std::next(rows[0].begin(), 1));
  const auto forceUpdate = decimalIn(*std::next(rows[0].begin(), 3));
  if (!bundle || !forceUpdate) return std::nullopt;
  return LatestVersion{*bundle, *forceUpdate};
}

std::vector<GiftStruct> readGifts(std::string_view text) {
  std::vector<GiftStruct> gifts;
  // The first line must begin with "done", in either case, or the rest is not looked at.
  if (!lowerCased(trimmed(takeLine(text))).starts_with("done")) return gifts;
  while (gifts.size() < mostGifts) {
    auto gift = takeGift(text);
    // Gifts read before a bad block are kept; the blocks after it are not tried.
    if (!gift) break;
    gifts.push_back(std::move(*gift));
  }
  return gifts;
}

}  // namespace kolvash
