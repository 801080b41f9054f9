#include "online/request.h"

#include "engine/game.h"
#include "online/replies.h"
#include "shell/settings.h"

namespace kolvash {

ServerRequest::ServerRequest(Game& game, const char* path, const FormFields& fields)
    : request_(game.network().post(game.service<Settings>().server + path, fields)) {}

ConditionWait ServerRequest::finished() const {
  return until([request = request_.get()] { return request->done; });
}

std::string ServerRequest::reply() const { return failed() ? "" : std::string(trimmed(request_->text)); }

}  // namespace kolvash
