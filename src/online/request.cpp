#include "online/request.h"

#include "engine/game.h"
#include "online/replies.h"
#include "shell/game_resets.h"
#include "shell/settings.h"

namespace kolvash {

std::string networkFailureText(const char* betweenSentences) {
  return std::string("ارتباط با سرور با خطا مواجه شده است.") + betweenSentences + "اينترنت خود را چک نماييد";
}

// Every request has a bound, so the game ends all the same, and what the answer grants or registers is kept
// in the frame in which it arrives.
AwaitedRequests::AwaitedRequests(Game& game) {
  game.holdQuitWhile([this] { return open > 0; });
}

ServerRequest::ServerRequest(Game& game, const char* path, const FormFields& fields, Awaited awaited)
    : request_(game.network().post(game.service<Settings>().server + path, fields)),
      resets_(game.service<GameResets>()),
      resetsBefore_(resets_.count),
      awaited_(awaited == Awaited::No ? nullptr : &game.service<AwaitedRequests>()),
      registers_(awaited == Awaited::Registers) {
  if (!awaited_) return;
  ++awaited_->open;
  if (registers_) ++awaited_->registering;
}

ServerRequest::~ServerRequest() {
  if (!awaited_) return;
  --awaited_->open;
  if (registers_) --awaited_->registering;
}

ConditionWait ServerRequest::finished() const {
  return until([request = request_.get(), &resets = resets_, before = resetsBefore_] {
    return request->done && resets.count == before;
  });
}

std::string ServerRequest::reply() const { return failed() ? "" : std::string(trimmed(request_->text)); }

}  // namespace kolvash
