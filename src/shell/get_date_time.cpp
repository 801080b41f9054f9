#include "shell/get_date_time.h"

#include "engine/game.h"
#include "online/server_paths.h"
#include "shell/game_resets.h"
#include "shell/moment.h"
#include "shell/settings.h"

namespace kolvash {

Routine GetDateTime::IEGetDateTime(std::function<void(Moment)> callback) {
  // The routine belongs to the caller, so it must not need this component after its first wait.
  Game& running = game();
  std::optional<Moment> serverTime;
  if (running.network().reachable()) {
    const auto request = running.network().get(running.service<Settings>().server + paths::time);
    // An answer that comes after a reset of the game is not for the fresh one.
    const GameResets& resets = running.service<GameResets>();
    co_await until(
        [&request, &resets, before = resets.count] { return request->done && resets.count == before; });
    if (request->error.empty()) serverTime = parseCalendar(request->text);
  } else {
    running.log("net is not reachable");
  }
  callback(serverTime.value_or(running.now()));
}

}  // namespace kolvash
