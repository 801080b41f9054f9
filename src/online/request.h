// One form post to the game server, for a routine to wait on:
//
//   const ServerRequest request(game(), paths::getInfo, {{"id", "1"}});
//   co_await request.finished();
#pragma once

#include "engine/routine.h"
#include "platform/network.h"

namespace kolvash {

class Game;
struct GameResets;

/// Whether the game must have its answer before it ends: one that can give the player something, or one
/// that registers an account on the server, which the game must remember to reach it again. While such a
/// request is open, Back never quits.
enum class Awaited { No, Pays, Registers };

/// The game's count of open requests whose answer it awaits. While there is one, a game told to end waits
/// for it.
struct AwaitedRequests {
  explicit AwaitedRequests(Game& game);
  int open = 0;
  /// Of those, the registrations.
  int registering = 0;
};

/// What the player is told when a request that they waited for fails: the server was not reached.
std::string networkFailureText(const char* betweenSentences = "\n");

class ServerRequest {
public:
  /// Sends it at once. It is abandoned with this object, and so with the routine that holds it.
  ServerRequest(Game& game, const char* path, const FormFields& fields, Awaited awaited = Awaited::No);
  ~ServerRequest();
  ServerRequest(const ServerRequest&) = delete;
  ServerRequest& operator=(const ServerRequest&) = delete;

  /// Never, for a request sent before a reset of the game: its answer belongs to the game that is gone.
  ConditionWait finished() const;
  bool failed() const { return !request_->error.empty(); }
  const std::string& error() const { return request_->error; }
  /// Trimmed; empty after a failure.
  std::string reply() const;
  const std::string& wholeReply() const { return request_->text; }

private:
  std::shared_ptr<const WebRequest> request_;
  const GameResets& resets_;
  int resetsBefore_;
  /// Null unless its answer is awaited.
  AwaitedRequests* awaited_;
  bool registers_;
};

}  // namespace kolvash
