// What the stand-in server answers: saves and accounts, invitations, gift codes, comments, version and time.
#pragma once

#include <chrono>
#include <mutex>
#include <optional>

#include "online/server_paths.h"
#include "platform/desktop/database.h"
#include "server/exchange.h"
#include "server/pacing.h"
#include "server/turns.h"

namespace kolvash::server {

class GameServer {
public:
  /// The rows of the game's table of invitation rewards.
  static constexpr int friendsPerCode = 6;
  /// A saved game, of a device or of an account: what the game reads back.
  static constexpr std::size_t recordBytes = mostRecordBytes;
  static constexpr int accountsPerDevice = 4;
  /// The game lets a comment have 250 letters.
  static constexpr std::size_t commentBytes = 4 * 1024;
  static constexpr int commentsPerAddressAndDay = 20;
  static constexpr std::size_t commentBytesInAll = 4 * 1024 * 1024;
  static constexpr std::size_t commentsInAll = 10'000;
  /// Everything the database may hold, the comments among it.
  static constexpr std::size_t databaseBytes = 32 * 1024 * 1024;
  /// Of that, what only the records that are kept already may grow into: new devices, numbers, codes,
  /// friends and comments stop short of it, so that one program that fills the rest leaves every player
  /// room to save.
  static constexpr std::size_t keptRecordsReserve = 4 * 1024 * 1024;
  /// The records, their log of latest writes and the certificate.
  static constexpr std::size_t folderBytes = 48 * 1024 * 1024;
  /// A hash takes much memory, so only a few are worked out at once, and only a few more wait for a turn.
  static constexpr int hashesAtOnce = 4;
  static constexpr int hashesWaiting = 16;
  static constexpr std::chrono::seconds hashingPatience{2};

  /// Keeps its records in `folder`. The latest version and the gift codes are read from `offersFile` at
  /// each request, so they can be edited while it runs.
  GameServer(const std::string& folder, std::string offersFile);

  Reply answer(const Request& request);

private:
  /// Thrown by an operation that ran into a quota, with the answer it then gives.
  struct OverQuota {
    Reply reply;
  };

  // accounts.cpp
  std::string checkAccount(const Request& request);
  std::string setData(const Request& request);
  std::string updateInfo(const Request& request);
  std::string loadDataRetrive(const Request& request);
  /// Checks the request's phone number and password, taking no lock meanwhile.
  bool passwordMatches(const Request& request);
  /// A turn at hashing a password, held while it lives. Throws the answer 503 when none is to be had.
  class HashingTurn;
  std::optional<std::string> passwordHashOf(const std::string& phone);

  // invitations.cpp
  std::string getInvitedCodeNew(const Request& request);
  std::string setInvitedCode(const Request& request);
  std::string getCountInvitedStatus(const Request& request);
  std::string changeInvitedStatus(const Request& request);

  std::string getInfo(const Request& request);
  std::string insertComment(const Request& request);
  std::string redeemGiftCode(const Request& request);
  std::string time(const Request& request);

  /// Runs `work` as one transaction, with the database to itself.
  template <class Work>
  auto stored(Work work);
  /// Whether the database can grow by `bytes`, for records that are `kept` already or for new ones, which
  /// leave the room held back for the others. Within a transaction.
  bool roomFor(std::size_t bytes, bool kept = false);
  /// Whether a row of `values` fits, which is also kept in the index of its key. Says so when it doesn't,
  /// naming `sender` and the address `peer`.
  bool roomForRow(std::initializer_list<std::string_view> values, const std::string& sender,
                  const std::string& peer);

  std::mutex mutex_;
  Database database_;
  /// Set once the database is open; it never changes.
  std::size_t pageBytes_ = 0;
  std::string offersFile_;
  Pacing pacing_;
  Turns hashing_{hashesAtOnce, hashesWaiting, hashingPatience};
};

template <class Work>
auto GameServer::stored(Work work) {
  const std::lock_guard lock(mutex_);
  try {
    database_.run("BEGIN IMMEDIATE");
    auto result = work();
    database_.run("COMMIT");
    return result;
  } catch (...) {
    database_.rollBack();
    throw;
  }
}

}  // namespace kolvash::server
