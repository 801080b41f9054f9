// What the stand-in server answers: saves and accounts, invitations, gift codes, comments, version and time.
#pragma once

#include <mutex>

#include "platform/desktop/database.h"
#include "server/exchange.h"

namespace kolvash::server {

class GameServer {
public:
  /// Keeps its records in `folder`. The latest version and the gift codes are read from `offersFile` at
  /// each request, so they can be edited while it runs.
  GameServer(const std::string& folder, std::string offersFile);

  Reply answer(const Request& request);

private:
  // accounts.cpp
  std::string checkAccount(const Request& request);
  std::string setData(const Request& request);
  std::string updateInfo(const Request& request);
  std::string loadDataRetrive(const Request& request);
  bool passwordMatches(const Request& request);

  // invitations.cpp
  std::string getInvitedCodeNew(const Request& request);
  std::string setInvitedCode(const Request& request);
  std::string getCountInvitedStatus(const Request& request);
  std::string changeInvitedStatus(const Request& request);

  std::string getInfo(const Request& request);
  std::string insertComment(const Request& request);
  std::string redeemGiftCode(const Request& request);
  std::string time(const Request& request);

  std::mutex mutex_;
  Database database_;
  std::string offersFile_;
};

}  // namespace kolvash::server
