#include "online/request.h"

#include "engine/game.h"
#include "online/replies.h"
#include "shell/game_resets.h"
#include "shell/settings.h"

namespace kolvash {

std::string networkFailureText(const char* betweenSentences) {
  return std::string("ارتباط با سرور با خطا مواجه شده است.") + betweenSentences + "اينترنت خود را چک نماييد";
}

// Every request has a bound, so the game ends all the same, and what the answer grants is kept in the
// frame in which it arrives.
PayingRequests::PayingRequests(Game& game) {
  game.holdQuitWhile([this] { return open > 0; });
}

ServerRequest::ServerRequest(Game& game, const char* path, const FormFields& fields, Pays pays)
    : request_(game.network().post(game.service<Settings>().server + path, fields)),
      resets_(game.service<GameResets>()),
      resetsBefore_(resets_.count),
      paying_(pays == Pays::Yes ? &game.service<PayingRequests>() : nullptr) {
  if (paying_) ++paying_->open;
}

ServerRequest::~ServerRequest() {
  if (paying_) --paying_->open;
}

ConditionWait ServerRequest::finished() const {
  return until([request = request_.get(), &resets = resets_, before = resetsBefore_] {
    return request->done && resets.count == before;
  });
}

std::string ServerRequest::reply() const { return failed() ? "" : std::string(trimmed(request_->text)); }

}  // namespace kolvash
