// One form post to the game server, for a routine to wait on:
//
//   const ServerRequest request(game(), paths::getInfo, {{"id", "1"}});
//   co_await request.finished();
#pragma once

#include "engine/routine.h"
#include "platform/network.h"

namespace kolvash {

class Game;

class ServerRequest {
public:
  /// Sends it at once. It is abandoned with this object, and so with the routine that holds it.
  ServerRequest(Game& game, const char* path, const FormFields& fields);

  ConditionWait finished() const;
  bool failed() const { return !request_->error.empty(); }
  const std::string& error() const { return request_->error; }
  /// Trimmed; empty after a failure.
  std::string reply() const;
  const std::string& wholeReply() const { return request_->text; }

private:
  std::shared_ptr<const WebRequest> request_;
};

}  // namespace kolvash
