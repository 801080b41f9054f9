#include "server/game_server.h"

#include <fmt/core.h>
#include <sodium.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "online/server_paths.h"
#include "platform/desktop/files.h"
#include "platform/desktop/system_clock.h"
#include "server/refusal.h"
#include "shell/moment.h"

namespace kolvash::server {
namespace {

constexpr const char* tables[] = {
    "devices (device TEXT PRIMARY KEY, game_data TEXT NOT NULL)",
    "accounts (phone TEXT PRIMARY KEY, password_hash TEXT NOT NULL, device TEXT NOT NULL, game_data TEXT,"
    " recovered INTEGER NOT NULL DEFAULT 0, gender INTEGER, age INTEGER, province INTEGER)",
    "invite_codes (device TEXT PRIMARY KEY, code TEXT NOT NULL UNIQUE)",
    "invitations (device TEXT PRIMARY KEY, code TEXT NOT NULL, rewarded INTEGER NOT NULL DEFAULT 0)",
    "used_gift_codes (code TEXT PRIMARY KEY)",
    "comments (received TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP, comment TEXT NOT NULL,"
    " sender TEXT NOT NULL DEFAULT '')",
    // One row: how many comments there are and their bytes, kept by the triggers below.
    "comment_totals (comments INTEGER NOT NULL, bytes INTEGER NOT NULL)",
};

/// So that no comment is checked against a scan of all the others.
constexpr const char* commentUpkeep[] = {
    "CREATE INDEX IF NOT EXISTS comments_by_sender ON comments (sender, received)",
    "CREATE TRIGGER IF NOT EXISTS comment_added AFTER INSERT ON comments BEGIN UPDATE comment_totals SET"
    " comments = comments + 1, bytes = bytes + length(CAST(new.comment AS BLOB)); END",
    "CREATE TRIGGER IF NOT EXISTS comment_removed AFTER DELETE ON comments BEGIN UPDATE comment_totals SET"
    " comments = comments - 1, bytes = bytes - length(CAST(old.comment AS BLOB)); END",
};

std::string privateDatabaseIn(const std::string& folder) {
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/server.db";
  if (!std::filesystem::exists(path)) writePrivateFile(path, "");
  return path;
}

nlohmann::json readOffers(const std::string& path) {
  const auto text = readFile(path);
  if (!text) throw std::runtime_error("there is no file " + path);
  return nlohmann::json::parse(*text);
}

}  // namespace

GameServer::GameServer(const std::string& folder, std::string offersFile)
    : database_(privateDatabaseIn(folder)), offersFile_(std::move(offersFile)) {
  if (sodium_init() < 0) throw std::runtime_error("can't start the cryptography library");
  database_.run("PRAGMA busy_timeout = 5000");
  database_.run("PRAGMA journal_mode = WAL");
  database_.run("PRAGMA synchronous = NORMAL");
  for (const char* table : tables) database_.run(std::string("CREATE TABLE IF NOT EXISTS ") + table);
  // Comments of an older folder name no sender.
  if (database_.run("SELECT 1 FROM pragma_table_info('comments') WHERE name = 'sender'").empty()) {
    database_.run("ALTER TABLE comments ADD COLUMN sender TEXT NOT NULL DEFAULT ''");
  }
  for (const char* statement : commentUpkeep) database_.run(statement);
  // Counted afresh at each start, into the one row: an earlier version added a row at each start, and the
  // triggers count into every row there is.
  database_.run("BEGIN IMMEDIATE");
  database_.run("DELETE FROM comment_totals");
  database_.run(
      "INSERT INTO comment_totals SELECT count(*), coalesce(sum(length(CAST(comment AS BLOB))), 0)"
      " FROM comments");
  database_.run("COMMIT");
  // The bounds below are checked before each write; this one stops any write that they miss, and the log
  // of the latest writes is cut back to a few megabytes whenever it has been copied into the database.
  pageBytes_ = std::stoul(database_.run("PRAGMA page_size")[0][0]);
  database_.run("PRAGMA max_page_count = " +
                std::to_string((databaseBytes + databaseBytes / 8) / pageBytes_));
  database_.run("PRAGMA journal_size_limit = " + std::to_string(4 * 1024 * 1024));
}

bool GameServer::roomFor(std::size_t bytes, bool kept) {
  const auto size = [&](const char* pragma) { return std::stoul(database_.run(pragma)[0][0]); };
  const std::size_t used = (size("PRAGMA page_count") - size("PRAGMA freelist_count")) * pageBytes_;
  // Written in whole pages, and one more may be needed where a write begins, so that no write takes the
  // measure past its bound.
  const std::size_t pages = bytes == 0 ? 0 : (bytes + pageBytes_ - 1) / pageBytes_ + 1;
  return used + pages * pageBytes_ + (kept ? 0 : keptRecordsReserve) <= databaseBytes;
}

bool GameServer::roomForRow(std::initializer_list<std::string_view> values, const std::string& sender,
                            const std::string& peer) {
  std::size_t bytes = 0;
  for (const auto value : values) bytes += 2 * value.size();
  if (roomFor(bytes)) return true;
  logRefusal("turned away {} bytes for {} from {}: the records have filled their room", bytes, shown(sender),
             peer);
  return false;
}

Reply GameServer::answer(const Request& request) {
  struct Route {
    std::string (GameServer::*operation)(const Request&);
    /// The clock and the file of offers need no lock, and the account operations check their passwords
    /// outside of it and then lock for themselves.
    bool locked = true;
  };
  static const std::map<std::string, Route> routes = {
      {paths::checkAccount, {&GameServer::checkAccount}},
      {paths::setData, {&GameServer::setData, false}},
      {paths::updateInfo, {&GameServer::updateInfo, false}},
      {paths::loadDataRetrive, {&GameServer::loadDataRetrive, false}},
      {paths::getInvitedCodeNew, {&GameServer::getInvitedCodeNew}},
      {paths::setInvitedCode, {&GameServer::setInvitedCode}},
      {paths::getCountInvitedStatus, {&GameServer::getCountInvitedStatus}},
      {paths::changeInvitedStatus, {&GameServer::changeInvitedStatus}},
      {paths::getInfo, {&GameServer::getInfo, false}},
      {paths::insertComment, {&GameServer::insertComment}},
      {paths::gifts, {&GameServer::redeemGiftCode}},
      {paths::time, {&GameServer::time, false}},
  };
  const auto route = routes.find(request.target);
  if (route == routes.end()) return {.status = 404};
  if (request.post == (request.target == paths::time)) return {.status = 405};

  const auto operation = route->second.operation;
  try {
    if (!route->second.locked) return {(this->*operation)(request)};
    return {stored([&] { return (this->*operation)(request); })};
  } catch (const OverQuota& over) {
    return over.reply;
  }
}

std::string GameServer::getInfo(const Request&) {
  const auto latest = readOffers(offersFile_).at("latest");
  const int forced = latest.at("forced").get<bool>();
  return nlohmann::json::array({nlohmann::json::array({1, latest.at("code"), latest.at("name"), forced})})
      .dump();
}

// A comment names no player, so its sender is the client's address.
std::string GameServer::insertComment(const Request& request) {
  const std::string comment = request.field("comment");
  const auto refuse = [&](int status, const char* why) {
    logRefusal("turned away a comment from {}: {}", request.peer, why);
    return OverQuota{{.status = status}};
  };
  if (comment.size() > commentBytes) throw refuse(413, "it is too long");
  const auto sentToday = database_.query(
      "SELECT count(*) FROM comments WHERE sender = ? AND received > datetime('now', '-1 day')",
      {request.peer});
  if (std::stoi(sentToday[0][0]) >= commentsPerAddressAndDay) throw refuse(429, "it sent too many today");
  const auto inAll = database_.run("SELECT comments, bytes FROM comment_totals")[0];
  // An empty comment takes room too: its time and its sender, which its index holds as well.
  const std::size_t rowBytes = comment.size() + 2 * (request.peer.size() + sizeof "YYYY-MM-DD HH:MM:SS");
  if (std::stoul(inAll[0]) >= commentsInAll || std::stoul(inAll[1]) + comment.size() > commentBytesInAll ||
      !roomFor(rowBytes)) {
    throw refuse(507, "there is no room for more comments");
  }
  database_.query("INSERT INTO comments (comment, sender) VALUES (?, ?)", {comment, request.peer});
  return "1";
}

// The request names no player, so a code pays whoever dials it first.
std::string GameServer::redeemGiftCode(const Request& request) {
  const std::string code = request.field("email");
  const auto codes = readOffers(offersFile_).at("giftCodes");
  if (!codes.contains(code)) return "unknown\n";
  if (database_.query("INSERT OR IGNORE INTO used_gift_codes VALUES (?) RETURNING code", {code}).empty()) {
    return "used\n";
  }
  std::string reply = "done\n";
  for (const auto& gift : codes.at(code)) {
    reply += fmt::format("{}\n{}\n{}\n---\n", gift.at("category").get<int>(), gift.at("amount").get<int>(),
                         gift.at("reason").get<std::string>());
  }
  return reply;
}

std::string GameServer::time(const Request&) { return calendarText(SystemClock().now()); }

}  // namespace kolvash::server
