#include "online/request.h"

#include "engine/game.h"
#include "online/replies.h"
#include "shell/game_resets.h"
#include "shell/settings.h"

namespace kolvash {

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
