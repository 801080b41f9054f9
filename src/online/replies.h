// Reads what servers send, none of which is trusted. Whatever can't be read comes back as nothing.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolvash {

/// Far above anything the game grants at once: one gift, one reward, a friend count.
inline constexpr int mostGranted = 1'000'000;
inline bool isGrantable(long long amount) { return amount >= 0 && amount <= mostGranted; }

std::string_view trimmed(std::string_view text);
/// A signed 32-bit integer, with white space around it allowed.
std::optional<int> decimal(std::string_view text);

/// Text that is not JSON, or is far larger or deeper than any real reply, gives a discarded value.
nlohmann::ordered_json parseReply(std::string_view text);
/// One JSON value and nothing else, however large or deep: what arrived whole, whether or not it can be read.
bool isWholeJson(std::string_view text);

struct CountInvitedStatus {
  int countRewardReceived = 0;
  int countRewardNotReceived = 0;
};
std::optional<CountInvitedStatus> readInvitedStatus(std::string text);

struct LatestVersion {
  int bundle = 0;
  int forceUpdate = 0;
};
std::optional<LatestVersion> readLatestVersion(std::string_view text);

struct GiftStruct {
  int CategoryID = 0;
  /// The amount.
  int ItemID = 0;
  std::string Reason;

  friend bool operator==(const GiftStruct&, const GiftStruct&) = default;
};
/// At most ten. A block that is cut short or not numeric ends the list.
std::vector<GiftStruct> readGifts(std::string_view text);

/// With its Latin letters in lower case.
std::string lowerCased(std::string_view text);

}  // namespace kolvash
