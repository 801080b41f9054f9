// Gives the game the desktop's devices and runs it until its window closes.
#include <fmt/core.h>

#include <csignal>
#include <iostream>

#include "app/command_line.h"
#include "engine/input.h"
#include "platform/desktop/analytics_file.h"
#include "platform/desktop/desktop_apps.h"
#include "platform/desktop/files.h"
#include "platform/desktop/https.h"
#include "platform/desktop/notifications.h"
#include "platform/desktop/save_file.h"
#include "platform/desktop/speakers.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/window.h"
#include "scenes/scenes.h"
#include "shell/scene_ids.h"

namespace kolvash {
namespace {

/// After a stall the game goes on from where it was, rather than jumping ahead.
constexpr float longestFrame = 0.1f;
/// How long the window stays to say that the last progress could not be saved, as long as the warning shows.
constexpr std::chrono::seconds farewell(6);

/// The system asked the game to end, as closing its window does.
volatile std::sig_atomic_t endAsked = 0;

void askToEnd(int) { endAsked = 1; }

void tell(const std::string& line) { std::cerr << "kolvash: " << line << '\n'; }

Platform desktopPlatform(const CommandLine& line) {
  auto saves = std::make_unique<SaveFile>(line.dataDir);
  for (const std::string& notice : saves->notices()) tell(notice);

  Platform platform;
  platform.assetDir = bundledAssetDir();
  platform.dataDir = line.dataDir;
  platform.cacheDir = cacheDir(line.dataDir);
  platform.deviceId = deviceIdOf(line, saves->progress, tell);
  platform.saves = std::move(saves);
  platform.clock = std::make_unique<SystemClock>();
  platform.network = openHttps({line.settings.server, line.caFile});
  platform.analytics = std::make_unique<AnalyticsFile>(line.dataDir + "/analytics.jsonl");
  platform.notifier = std::make_unique<TimedNotifier>(showOnDesktop);
  platform.display = openWindow("Kolvash", line.fullscreen);
  platform.speaker = openSpeaker();
  platform.otherApps = openDesktopApps(line.settings.supportMail);
  return platform;
}

/// Prints each tap, each change of scene and what the pointer is on, so that the log can be followed.
class Narrator {
public:
  void follow(Game& game) {
    Input& input = game.input();
    if (input.pointerWentDown()) {
      tell(fmt::format("tap at {:.0f}, {:.0f}", input.pointer().x, input.pointer().y));
    }
    if (std::exchange(scene_, game.sceneName()) != game.sceneName()) {
      tell("scene " + scene_);
      takesTaps_ = false;
    } else if (!takesTaps_ && !input.targets().empty()) {
      tell(scene_ + " takes taps");
      takesTaps_ = true;
    }
    const Object* target = input.targetAt(input.pointer());
    if (std::exchange(pointedAt_, target) != target && target) tell("pointer on " + target->path());
  }

private:
  std::string scene_;
  bool takesTaps_ = false;
  const Object* pointedAt_ = nullptr;
};

void play(const CommandLine& line) {
  Game game(desktopPlatform(line), allScenes(), line.seed);
  game.service<Settings>() = line.settings;
  const Subscription logging = game.logged.subscribe([&](const std::string& text, LogLevel) {
    if (line.verbose) tell(text);
  });
  game.loadScene(scenes::splash.buildIndex);

  auto& window = static_cast<Window&>(*game.platform().display);
  auto lastFrame = std::chrono::steady_clock::now();
  Narrator narrator;
  while (!game.quitting()) {
    if (endAsked) game.quit();
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<float> passed = now - std::exchange(lastFrame, now);
    game.frame(std::min(passed.count(), longestFrame));
    game.draw();
    if (line.verbose) narrator.follow(game);
    window.waitForNextFrame();
  }
  // Saves that fail as the game ends are told once more in the window, which stays while they are tried.
  for (const auto end = lastFrame + farewell;
       game.platform().saves->commit() && std::chrono::steady_clock::now() < end;) {
    game.frame(1.f / 60);
    game.draw();
    window.waitForNextFrame();
  }
  if (const auto error = game.platform().saves->commit()) {
    throw std::runtime_error("the latest progress could not be saved: " + *error);
  }
}

}  // namespace
}  // namespace kolvash

int main(int argc, char** argv) {
  // A connection that the other side has closed is an error to report, not a reason to die.
  std::signal(SIGPIPE, SIG_IGN);
  // Set before the window opens, so that SDL leaves them alone. The game then ends as when its window is
  // closed: once no answer that pays is on its way.
  for (const int ending : {SIGTERM, SIGINT, SIGHUP}) std::signal(ending, kolvash::askToEnd);
  try {
    if (const auto line = kolvash::readCommandLine(argc, argv)) kolvash::play(*line);
    return 0;
  } catch (const std::exception& error) {
    kolvash::tell(error.what());
    return 1;
  }
}
