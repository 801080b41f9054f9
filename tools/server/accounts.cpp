// A device's record and a phone account's record are separate copies: a save without the password never
// touches the account's.
#include <sodium.h>

#include "online/server_paths.h"
#include "server/game_server.h"
#include "server/refusal.h"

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

/// What an unknown number's password is checked against, so that it takes as long as a known one's.
const std::string& madeUpHash() {
  static const std::string hash = [] {
    char password[32];
    randombytes_buf(password, sizeof password);
    return argon2Hash(std::string(password, sizeof password));
  }();
  return hash;
}

}  // namespace

// The queue for a turn at hashing is short, so that a flood of passwords holds up nothing else.
class GameServer::HashingTurn {
public:
  HashingTurn(GameServer& server, const Request& request) : turn_(server.hashing_.take()) {
    if (turn_) return;
    logRefusal("turned away a password from {}: too many wait for their turn", request.peer);
    throw OverQuota{{.status = 503}};
  }

private:
  const std::optional<Turns::Turn> turn_;
};

std::optional<std::string> GameServer::passwordHashOf(const std::string& phone) {
  return stored([&]() -> std::optional<std::string> {
    const auto rows = database_.query("SELECT password_hash FROM accounts WHERE phone = ?", {phone});
    if (rows.empty()) return std::nullopt;
    return rows[0][0];
  });
}

// An account's hash never changes once it is made, so the check needs no lock and the transaction that
// follows it needs no second look.
bool GameServer::passwordMatches(const Request& request) {
  const std::string phone = request.field("phone");
  const auto admitted = pacing_.mayCheck(phone, request.peer);
  if (!admitted.may) {
    logRefusal("turned away a password for {} from {}: too many failures", shown(phone), request.peer);
    return false;
  }
  try {
    const auto hash = passwordHashOf(phone);
    const HashingTurn turn(*this, request);
    const std::string password = request.field("pass");
    const bool matches = crypto_pwhash_str_verify((hash ? *hash : madeUpHash()).c_str(), password.data(),
                                                  password.size()) == 0 &&
                         hash;
    if (matches) pacing_.succeeded(phone, request.peer, admitted);
    return matches;
  } catch (...) {
    // A password that found no turn, or whose number could not be looked up, was never checked.
    pacing_.unchecked(phone, request.peer, admitted);
    throw;
  }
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
  if (gameData.size() > recordBytes) {
    logRefusal("turned away a record of {} bytes for {} from {}", gameData.size(), shown(device),
               request.peer);
    return "2";
  }
  const bool toAccount = !phone.empty() || !request.field("pass").empty();
  if (toAccount && !passwordMatches(request)) return "2";
  return stored([&] {
    // A record that is already kept may grow into the room held back for such, and a new one may not.
    std::size_t added = 0, grows = 0;
    const auto count = [&](const char* sql, const std::string& key, std::size_t keyBytes) {
      const auto rows = database_.query(sql, {key});
      if (rows.empty()) {
        added += gameData.size() + keyBytes;
      } else {
        grows += gameData.size() - std::min<std::size_t>(std::stoul(rows[0][0]), gameData.size());
      }
    };
    count("SELECT length(CAST(game_data AS BLOB)) FROM devices WHERE device = ?", device, 2 * device.size());
    if (toAccount) {
      count("SELECT coalesce(length(CAST(game_data AS BLOB)), 0) FROM accounts WHERE phone = ?", phone, 0);
    }
    // One that neither adds nor grows a record is always taken, so that a full room refuses no player the
    // saves that keep their progress.
    if ((added > 0 && !roomFor(added)) || (added + grows > 0 && !roomFor(added + grows, true))) {
      logRefusal("turned away a record for {} from {}: the records have filled their room", shown(device),
                 request.peer);
      return "2";
    }
    if (toAccount) database_.query("UPDATE accounts SET game_data = ? WHERE phone = ?", {gameData, phone});
    // In place: a row that is deleted and written again would take pages of its own.
    database_.query(
        "INSERT INTO devices VALUES (?1, ?2)"
        " ON CONFLICT (device) DO UPDATE SET game_data = excluded.game_data",
        {device, gameData});
    return "1";
  });
}

std::string GameServer::updateInfo(const Request& request) {
  const std::string device = request.field(deviceField);
  const std::string phone = request.field("phone");
  if (device.empty() || phone.empty() || request.field("pass").empty()) return "3";

  const auto known = [&] {
    return stored(
        [&] { return database_.query("SELECT device, recovered FROM accounts WHERE phone = ?", {phone}); });
  };
  auto account = known();
  if (account.empty()) {
    const std::string hash = [&] {
      const HashingTurn turn(*this, request);
      return argon2Hash(request.field("pass"));
    }();
    const bool made = stored([&] {
      if (std::stoi(database_.query("SELECT count(*) FROM accounts WHERE device = ?", {device})[0][0]) >=
          accountsPerDevice) {
        logRefusal("turned away a new number for {} from {}: it has registered {}", shown(device),
                   request.peer, accountsPerDevice);
        throw OverQuota{{"3"}};
      }
      if (!roomForRow(
              {phone, hash, device, request.field("gender"), request.field("age"), request.field("province")},
              device, request.peer)) {
        throw OverQuota{{"3"}};
      }
      return !database_
                  .query(
                      "INSERT OR IGNORE INTO accounts (phone, password_hash, device, gender, age, province)"
                      " VALUES (?, ?, ?, ?, ?, ?) RETURNING phone",
                      {phone, hash, device, request.field("gender"), request.field("age"),
                       request.field("province")})
                  .empty();
    });
    if (made) return "1";
    // Another registration of the same number came first.
    account = known();
  }
  // A save follows every accepted registration. So that a new game can't replace the account's progress,
  // another device may take the account over only after a recovery.
  const bool mayTakeOver = account[0][0] == device || account[0][1] == "1";
  if (!mayTakeOver || !passwordMatches(request)) return "4";
  const bool taken = stored([&] {
    if (!roomForRow({device}, device, request.peer)) return false;
    return !database_
                .query(
                    "UPDATE accounts SET device = ?1, recovered = 0 WHERE phone = ?2 AND (device = ?1 OR "
                    "recovered = 1)"
                    " RETURNING phone",
                    {device, phone})
                .empty();
  });
  return taken ? "0" : "4";
}

std::string GameServer::loadDataRetrive(const Request& request) {
  if (!passwordMatches(request)) return "4";
  const auto rows = stored([&] {
    return database_.query("UPDATE accounts SET recovered = 1 WHERE phone = ? RETURNING game_data",
                           {request.field("phone")});
  });
  return rows.empty() || rows[0][0].empty() ? "4" : rows[0][0];
}

}  // namespace kolvash::server
