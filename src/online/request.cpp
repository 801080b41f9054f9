#include "online/request.h"

#include "engine/game.h"
#include "online/replies.h"
#include "shell/game_resets.h"
#include "shell/settings.h"

namespace kolvash {

ServerRequest::ServerRequest(Game& game, const char* path, const FormFields& fields, Pays pays)
    : request_(game.network().post(game.service<Settings>().server + path, fields)),
      game_(game),
      resetsBefore_(game.service<GameResets>().count),
      pays_(pays == Pays::Yes) {
  if (pays_) ++game.service<PayingRequests>().open;
}

ServerRequest::~ServerRequest() {
  if (pays_) --game_.service<PayingRequests>().open;
}

ConditionWait ServerRequest::finished() const {
  return until([request = request_.get(), &resets = game_.service<GameResets>(), before = resetsBefore_] {
    return request->done && resets.count == before;
  });
}

std::string ServerRequest::reply() const { return failed() ? "" : std::string(trimmed(request_->text)); }

}  // namespace kolvash
