/*
 * Builds a Game on simulated devices and steps it one frame at a time. The constructor and restart
 * both go through launch, which fills a Platform and hands it to a new Game. The clock, analytics,
 * notifier and other apps refer to device_, which belongs to the driver, so time and records carry
 * over from one Game to the next. Simulated time moves by frames, setClock and sleep; load, wait
 * and waitUntil advance it through frames.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include "platform/desktop/files.h"
#include "platform/desktop/https.h"
#include "platform/desktop/save_file.h"
#include "platform/desktop/software_display.h"
#include "platform/desktop/speakers.h"
#include "scenes/scenes.h"
#include "shell/moment.h"
#include "shell/scene_ids.h"
#include "shell/settings.h"

namespace kolvash {
namespace {

constexpr SceneId ownScene{1000, "OwnScene"};

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
  if (options_.scenes.empty()) options_.scenes = allScenes();
  // The builder is looked up when the scene is built, so open can change it after the Game exists.
  // The lambda holds `this`, so the driver must stay where it was constructed.
  options_.scenes.push_back(
      {ownScene.buildIndex, std::string(ownScene.name), [this](Object& root) { buildOwnScene_(root); }});
  setClock(2025, 3, 10, 12);
  if (options_.dataDir.empty()) scratch_.emplace();
  launch(std::make_unique<MemorySaves>());
}

Driver::~Driver() = default;

/// `memory` serves when there is no data folder.
void Driver::launch(std::unique_ptr<Saves> memory) {
  Platform platform;
  platform.assetDir = bundledAssetDir();
  platform.dataDir = scratch_ ? scratch_->path() : options_.dataDir;
  platform.cacheDir = platform.dataDir + "/cache";
  platform.deviceId = options_.deviceId;
  platform.saves = scratch_ ? std::move(memory) : std::make_unique<SaveFile>(options_.dataDir);
  platform.clock = std::make_unique<SimulatedClock>(device_);
  platform.network = std::make_unique<DrivenNetwork>(
      options_.server.empty()
          ? nullptr
          : openHttps({options_.server, options_.caFile, options_.requestTimeout, options_.requestLimit}));
  platform.analytics = std::make_unique<RecordingAnalytics>(device_);
  platform.notifier = std::make_unique<RecordingNotifier>(device_);
  platform.display = std::make_unique<SoftwareDisplay>();
  platform.speaker = std::make_unique<SilentSpeaker>();
  platform.otherApps = std::make_unique<RecordingApps>(device_);
  // Comes once the devices are set, so the callback can replace them, and before the Game takes
  // the platform.
  if (options_.adjustPlatform) options_.adjustPlatform(platform);

  game_ = std::make_unique<Game>(std::move(platform), options_.scenes, options_.seed);
  logging_ = game_->logged.subscribe([this](const std::string& line, LogLevel) { logs_.push_back(line); });
  Settings& settings = game_->service<Settings>();
  if (!options_.server.empty()) settings.server = options_.server;
  settings.console = options_.console;
}

void Driver::restart() {
  // Committed first because a launch on a data folder goes by what was saved there. A failure
  // throws while the old game is still in place.
  if (const auto error = game_->platform().saves->commit()) throw DriverError(*error);
  auto memory = std::make_unique<MemorySaves>();
  memory->progress = game_->store();
  memory->plain = game_->plainStore();
  game_.reset();
  launch(std::move(memory));
}

void Driver::start() { load(scenes::splash.name); }

void Driver::load(std::string_view scene) {
  if (std::ranges::find(options_.scenes, scene, &SceneDefinition::name) == options_.scenes.end()) {
    throw DriverError(fmt::format("no scene is named {}", scene));
  }
  // As every way out of a paused level does.
  game_->timeScale = 1;
  // Asked for each frame, because the open scene may have a next scene of its own in mind.
  for (bool arrived = false; !arrived;) {
    // A changed root shows that a scene was really opened, so reloading the current scene waits
    // for its fresh copy.
    const Object* before = &game_->sceneRoot();
    game_->loadScene(scene);
    frames();
    arrived = &game_->sceneRoot() != before && game_->sceneName() == scene;
  }
  frames();
}

Object& Driver::open(std::function<void(Object&)> build) {
  buildOwnScene_ = std::move(build);
  load(ownScene.name);
  return game_->sceneRoot();
}

void Driver::frames(int count) {
  for (int i = 0; i < count; ++i) {
    ++device_.framesSinceClockSet;
    ++device_.framesRun;
    options_.runFrame(*game_, 1.f / framesPerSecond);
  }
}

// Rounds up to whole frames: 0.26 s is 15.6 frames and runs 16. The small subtraction keeps a
// rounding error just above a whole number from costing one more: 0.25 s gives 14.999 and runs 15.
void Driver::wait(double seconds) { frames(static_cast<int>(std::ceil(seconds * framesPerSecond - 1e-3))); }

void Driver::waitUntil(const std::function<bool()>& condition, double maxSeconds) {
  // Checked before each frame, so a condition that already holds costs none, and one met by the
  // last frame allowed still counts.
  for (int waited = 0; !condition(); ++waited) {
    if (waited >= maxSeconds * framesPerSecond) {
      throw DriverError(fmt::format("still waiting after {} s, in {}", maxSeconds, scene()));
    }
    frames();
  }
}

void Driver::setClock(Moment moment) {
  device_.clockSetTo = moment;
  // As now() counts whole seconds, jumpClock drops the part of a second run so far: after 90
  // frames, a jump of 10 s lands 11 s past the old setting.
  device_.framesSinceClockSet = 0;
}

void Driver::sleep(std::chrono::seconds by) {
  jumpClock(by);
  device_.slept += by;
}

void Driver::setClock(int year, int month, int day, int hour, int minute, int second) {
  const auto moment = parseCalendar(fmt::format("{},{},{},{},{},{}", year, month, day, hour, minute, second));
  if (!moment) throw DriverError("there is no such date or time");
  setClock(*moment);
}

void Driver::shot(const std::string& file) {
  if (!game_->captureScreen(file)) throw DriverError("can't write " + file);
}

}  // namespace kolvash
