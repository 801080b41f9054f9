#include <fmt/core.h>
#include <sodium.h>

#include "online/replies.h"
#include "server/game_server.h"
#include "server/refusal.h"

namespace kolvash::server {

std::string GameServer::getInvitedCodeNew(const Request& request) {
  const std::string device = request.field("uniqcode");
  if (device.empty()) return "4";
  for (;;) {
    const auto rows = database_.query("SELECT code FROM invite_codes WHERE device = ?", {device});
    if (!rows.empty()) return rows[0][0];
    if (!roomForRow({device, "0000000000"}, device, request.peer)) return "4";
    // The game accepts only codes that begin with 95 or 98. One that is taken is drawn again.
    const std::string code =
        fmt::format("{}{:08}", randombytes_uniform(2) ? 95 : 98, randombytes_uniform(100'000'000));
    database_.query("INSERT OR IGNORE INTO invite_codes VALUES (?, ?)", {device, code});
  }
}

std::string GameServer::setInvitedCode(const Request& request) {
  const std::string device = request.field("uniqcode");
  const std::string code = request.field("invitedCode");
  if (!database_.query("SELECT 1 FROM invitations WHERE device = ?", {device}).empty()) return "2";
  const auto owner = database_.query("SELECT device FROM invite_codes WHERE code = ?", {code});
  if (device.empty() || owner.empty() || owner[0][0] == device) return "3";
  // Each friend pays one reward of the table, and the table ends. A folder of an earlier version may hold
  // more friends than that.
  if (std::stoi(database_.query("SELECT count(*) FROM invitations WHERE code = ?", {code})[0][0]) >=
      friendsPerCode) {
    logRefusal("turned away the code {} for {} from {}: it has taken {} friends", shown(code), shown(device),
               request.peer, friendsPerCode);
    return "3";
  }
  if (!roomForRow({device, code}, device, request.peer)) return "3";
  database_.query("INSERT INTO invitations (device, code) VALUES (?, ?)", {device, code});
  return "1";
}

std::string GameServer::getCountInvitedStatus(const Request& request) {
  const auto counts = database_.query(
      "SELECT count(*) FILTER (WHERE rewarded), count(*) FILTER (WHERE NOT rewarded) FROM invitations"
      " WHERE code = ?",
      {request.field("inviteCode")})[0];
  return fmt::format(
      R"({{"countRewardReceived":[{{"count1":"{}"}}],"countRewardNotReceived":[{{"count1":"{}"}}]}})",
      counts[0], counts[1]);
}

std::string GameServer::changeInvitedStatus(const Request& request) {
  const auto count = decimal(request.field("count"));
  if (!count || *count < 0) return "";
  const std::string code = request.field("inviteCode");
  // The game collects only rewards that were due, and repeats a report until it is answered with its own
  // count. So a report of more than is due was taken before and its answer lost: it marks nothing, which
  // would be friends who joined since, and is answered with its count, so that the game asks afresh.
  const auto due =
      database_.query("SELECT count(*) FROM invitations WHERE code = ? AND NOT rewarded", {code});
  if (*count > std::stoll(due[0][0])) {
    logRefusal("took a report of {} rewards for the code {} from {} as one taken before: {} are due", *count,
               shown(code), request.peer, due[0][0]);
    return std::to_string(*count);
  }
  const auto marked = database_.query(
      "UPDATE invitations SET rewarded = 1 WHERE device IN"
      " (SELECT device FROM invitations WHERE code = ? AND NOT rewarded LIMIT ?) RETURNING device",
      {code, std::to_string(*count)});
  return std::to_string(marked.size());
}

}  // namespace kolvash::server
