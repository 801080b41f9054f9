#include "shell/get_date_time.h"

#include "engine/game.h"
#include "online/server_paths.h"
#include "shell/moment.h"
#include "shell/settings.h"

namespace kolvash {

Routine GetDateTime::IEGetDateTime(std::function<void(Moment)> callback) {
  // The routine belongs to the caller, so it must not need this component after its first wait.
  Game& running = game();
  std::optional<Moment> serverTime;
  if (running.network().reachable()) {
    const auto request = running.network().get(running.service<Settings>().server + paths::time);
    co_await until([&request] { return request->done; });
    if (request->error.empty()) serverTime = parseCalendar(request->text);
  } else {
    running.log("net is not reachable");
  }
  callback(serverTime.value_or(running.now()));
}

}  // namespace kolvash
