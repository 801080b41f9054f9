#include "server/game_server.h"

#include <fmt/core.h>
#include <sodium.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "online/server_paths.h"
#include "platform/desktop/files.h"
#include "platform/desktop/system_clock.h"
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
    "comments (received TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP, comment TEXT NOT NULL)",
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
}

Reply GameServer::answer(const Request& request) {
  static const std::map<std::string, std::string (GameServer::*)(const Request&)> routes = {
      {paths::checkAccount, &GameServer::checkAccount},
      {paths::setData, &GameServer::setData},
      {paths::updateInfo, &GameServer::updateInfo},
      {paths::loadDataRetrive, &GameServer::loadDataRetrive},
      {paths::getInvitedCodeNew, &GameServer::getInvitedCodeNew},
      {paths::setInvitedCode, &GameServer::setInvitedCode},
      {paths::getCountInvitedStatus, &GameServer::getCountInvitedStatus},
      {paths::changeInvitedStatus, &GameServer::changeInvitedStatus},
      {paths::getInfo, &GameServer::getInfo},
      {paths::insertComment, &GameServer::insertComment},
      {paths::gifts, &GameServer::redeemGiftCode},
      {paths::time, &GameServer::time},
  };
  const auto route = routes.find(request.target);
  if (route == routes.end()) return {.status = 404};
  if (request.post == (request.target == paths::time)) return {.status = 405};

  const std::lock_guard lock(mutex_);
  try {
    database_.run("BEGIN IMMEDIATE");
    const std::string text = (this->*route->second)(request);
    database_.run("COMMIT");
    return {text};
  } catch (...) {
    database_.rollBack();
    throw;
  }
}

std::string GameServer::getInfo(const Request&) {
  const auto latest = readOffers(offersFile_).at("latest");
  const int forced = latest.at("forced").get<bool>();
  return nlohmann::json::array({nlohmann::json::array({1, latest.at("code"), latest.at("name"), forced})})
      .dump();
}

std::string GameServer::insertComment(const Request& request) {
  database_.query("INSERT INTO comments (comment) VALUES (?)", {request.field("comment")});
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
