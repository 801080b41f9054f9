// A device's record and a phone account's record are separate copies: a save without the password never
// touches the account's.
#include <sodium.h>

#include "online/server_paths.h"
#include "server/game_server.h"

namespace kolvash::server {
namespace {

std::string argon2Hash(const std::string& password) {
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("there is not enough memory to hash a password");
  }
  return hash;
}

}  // namespace

bool GameServer::passwordMatches(const Request& request) {
  const auto rows =
      database_.query("SELECT password_hash FROM accounts WHERE phone = ?", {request.field("phone")});
  const std::string password = request.field("pass");
  return !rows.empty() && crypto_pwhash_str_verify(rows[0][0].c_str(), password.data(), password.size()) == 0;
}

std::string GameServer::checkAccount(const Request& request) {
  const auto rows =
      database_.query("SELECT game_data FROM devices WHERE device = ?", {request.field(deviceField)});
  return rows.empty() ? "0" : rows[0][0] + "1";
}

std::string GameServer::setData(const Request& request) {
  const std::string device = request.field(deviceField);
  const std::string phone = request.field("phone");
  const std::string gameData = request.field("gameData");
  if (device.empty() || gameData.empty()) return "2";
  if (!phone.empty() || !request.field("pass").empty()) {
    if (!passwordMatches(request)) return "2";
    database_.query("UPDATE accounts SET game_data = ? WHERE phone = ?", {gameData, phone});
  }
  database_.query("REPLACE INTO devices VALUES (?, ?)", {device, gameData});
  return "1";
}

std::string GameServer::updateInfo(const Request& request) {
  const std::string device = request.field(deviceField);
  const std::string phone = request.field("phone");
  if (device.empty() || phone.empty() || request.field("pass").empty()) return "3";

  const auto known = database_.query("SELECT device, recovered FROM accounts WHERE phone = ?", {phone});
  if (known.empty()) {
    database_.query(
        "INSERT INTO accounts (phone, password_hash, device, gender, age, province) VALUES (?, ?, ?, ?, ?, "
        "?)",
        {phone, argon2Hash(request.field("pass")), device, request.field("gender"), request.field("age"),
         request.field("province")});
    return "1";
  }
  // A save follows every accepted registration. So that a new game can't replace the account's progress,
  // another device may take the account over only after a recovery.
  const bool mayTakeOver = known[0][0] == device || known[0][1] == "1";
  if (!mayTakeOver || !passwordMatches(request)) return "4";
  database_.query("UPDATE accounts SET device = ?, recovered = 0 WHERE phone = ?", {device, phone});
  return "0";
}

std::string GameServer::loadDataRetrive(const Request& request) {
  if (!passwordMatches(request)) return "4";
  const auto rows = database_.query("UPDATE accounts SET recovered = 1 WHERE phone = ? RETURNING game_data",
                                    {request.field("phone")});
  return rows[0][0].empty() ? "4" : rows[0][0];
}

}  // namespace kolvash::server
