/*
 * Drives the game one frame at a time. A frame sets the clocks, takes in network and input, runs
 * components and routines, and then destroys objects, changes the scene, settles a quit and
 * commits saves. Requests made during play, such as a load or a quit, are only noted and take
 * effect at that end, so no scene disappears under running code. Services are made on first use
 * and freed after both object trees.
 */
#include "engine/game.h"

#include <algorithm>

#include "engine/art.h"
#include "engine/audio.h"
#include "engine/data.h"
#include "engine/input.h"
#include "engine/lifecycle.h"
#include "engine/sounds.h"
#include "engine/stage.h"

namespace kolvash {
namespace {

// Gives Sounds a constructor that takes the game, which is what service needs to make it.
struct SoundLibrary : Sounds {
  explicit SoundLibrary(Game& game) : Sounds(game.platform().assetDir + "/sound") {}
};

// Parents come before their children. An object that isn't live ends the walk there, so nothing
// below it is found.
void gatherTagged(Object& object, std::string_view tag, std::vector<Object*>& found) {
  if (!object.live()) return;
  if (object.tag == tag) found.push_back(&object);
  for (const auto& child : object.children()) gatherTagged(*child, tag, found);
}

}  // namespace

// The parameter is moved from first, so the later members read platform_ instead.
Game::Game(Platform platform, std::vector<SceneDefinition> scenes, std::uint64_t seed)
    : platform_(std::move(platform)),
      scenes_(std::move(scenes)),
      random_(seed),
      art_(std::make_unique<Art>(platform_.assetDir + "/art", *platform_.display)),
      mixer_(std::make_unique<Mixer>(*platform_.speaker)),
      lifecycle_(std::make_unique<Lifecycle>(*this)),
      stage_(std::make_unique<Stage>(*this)),
      input_(std::make_unique<Input>(*this)),
      keptRoot_(std::make_unique<Object>(*this, nullptr, "kept")),
      sceneRoot_(std::make_unique<Object>(*this, nullptr, "scene")) {}

Game::~Game() {
  try {
    lifecycle_->retire(*sceneRoot_);
    lifecycle_->retire(*keptRoot_);
  } catch (const Fault& fault) {
    // An exception that leaves a destructor ends the process, so the fault is logged and the
    // freeing below goes on.
    log(fault.what(), LogLevel::Error);
  }
  sceneRoot_.reset();
  keptRoot_.reset();
  // Last made, first gone: a service may use those that it was made from.
  while (!services_.empty()) services_.pop_back();
}

void Game::frame(float realSeconds) {
  unscaledDeltaTime_ = realSeconds;
  unscaledTime_ += realSeconds;
  deltaTime_ = realSeconds * timeScale;
  // A frame counts at most a short stall, but the waits that follow the clock count all that passed.
  const double elapsed = platform_.clock->elapsed();
  // The first frame has no earlier reading and uses realSeconds. If the clock reads 100 and then
  // 160 after a sleep, 60 seconds have passed even when realSeconds is 0.1. A clock that steps
  // back counts as 0.
  const double passed = elapsedAtFrame_ ? std::max(0.0, elapsed - *elapsedAtFrame_) : realSeconds;
  elapsedAtFrame_ = elapsed;
  scheduler_.beginFrame(deltaTime_, passed);
  ++framesInScene_;

  platform_.network->poll();
  // A tap that waited through the load must meet the locks that the new scene puts up as it starts.
  if (framesInScene_ == 1) lifecycle_->startPending();
  input_->beginFrame();
  // Components enabled since the call above, by a tap for instance, get their start before this
  // frame's update.
  lifecycle_->startPending();
  lifecycle_->update();
  scheduler_.resumeDue();
  lifecycle_->lateUpdate();
  mixer_->advance(realSeconds);
  lifecycle_->destroyPending();
  changeSceneIfDue();
  // Comes before the commit, because a game that is quitting commits at once even while a retry is
  // waiting.
  endIfAsked();
  commitSaves();
}

void Game::draw() {
  // A scene that has not started yet would flash up undressed.
  if (framesInScene_ == 0) return;
  if (!std::exchange(artPrepared_, true)) art_->prepareScene();
  platform_.display->present(stage_->paint());
}

bool Game::captureScreen(const std::string& path) {
  return platform_.display->capture(stage_->paint(), path);
}

void Game::loadScene(int buildIndex) {
  const auto scene = std::ranges::find(scenes_, buildIndex, &SceneDefinition::buildIndex);
  if (scene == scenes_.end()) throw Fault("no scene has the index " + std::to_string(buildIndex));
  nextScene_ = &*scene;
  // The latest request wins: a held load asked for earlier no longer has a say in the change.
  heldLoad_.reset();
}

void Game::loadScene(std::string_view name) { loadScene(sceneNamed(name).buildIndex); }

std::shared_ptr<SceneLoad> Game::loadSceneHeld(std::string_view name) {
  // Must come first, since it clears heldLoad_.
  loadScene(name);
  return heldLoad_ = std::make_shared<SceneLoad>();
}

const SceneDefinition& Game::sceneNamed(std::string_view name) const {
  const auto scene = std::ranges::find(scenes_, name, &SceneDefinition::name);
  if (scene == scenes_.end()) throw Fault("no scene is named " + std::string(name));
  return *scene;
}

std::string Game::sceneName() const { return scene_ ? scene_->name : ""; }

// At the end of a scene's first frame framesInScene_ is 1, so a change waits for the end of the
// second. The very first scene has none before it and opens at once.
void Game::changeSceneIfDue() {
  // Every scene is drawn at least once, even one that moves on as it starts.
  if (!nextScene_ || (scene_ && framesInScene_ < 2)) return;
  // Reached at the end of each frame while the load is held; nextScene_ stays set until activation
  // is allowed.
  if (heldLoad_) {
    heldLoad_->progress = 0.9f;
    if (!heldLoad_->allowActivation) return;
    *std::exchange(heldLoad_, {}) = {.progress = 1, .allowActivation = true, .done = true};
  }
  // The old tree is retired while it still exists and scene_ still names it.
  lifecycle_->retire(*sceneRoot_);
  // Cleared before the build below, so a load asked for while the new scene is built is kept for
  // later.
  scene_ = std::exchange(nextScene_, nullptr);
  sceneRoot_ = std::make_unique<Object>(*this, nullptr, scene_->name);
  framesInScene_ = 0;
  artPrepared_ = false;
  art_->beginScene();
  lifecycle_->build([this] { scene_->build(*sceneRoot_); });
}

void Game::endIfAsked() {
  if (!quitAsked_ || quitting_) return;
  // Stops at the first hold that returns true, so those added after it may not be asked in this
  // frame.
  quitHeld_ = std::ranges::any_of(quitHolds_, [](const auto& held) { return held(); });
  quitting_ = !quitHeld_;
}

void Game::commitSaves() {
  if (unscaledTime_ < nextCommit_ && !quitting_) return;
  if (const auto error = platform_.saves->commit()) {
    log("Saving failed and will be tried again: " + *error, LogLevel::Error);
    // Only a failure moves this time. Without one, each frame commits; after a failure at 10
    // seconds the next try comes at 11, unless the game is quitting.
    nextCommit_ = unscaledTime_ + 1;
    savesFailed.raise(*error);
  }
}

std::vector<Object*> Game::findWithTag(std::string_view tag) {
  std::vector<Object*> found;
  gatherTagged(*keptRoot_, tag, found);
  gatherTagged(*sceneRoot_, tag, found);
  return found;
}

void Game::instantiate(const std::function<void()>& build) { lifecycle_->build(build); }

const Sprite* Game::sprite(std::string_view name) { return art_->sprite(name); }
const Sound* Game::sound(std::string_view name) { return service<SoundLibrary>().sound(name); }
void Game::playSound(std::string_view name) { mixer_->play(*sound(name), {}); }
DataNode Game::data(const std::string& file) { return service<DataFiles>().open(file); }

std::string Game::text(std::string_view key) {
  const std::size_t dot = key.find('.');
  // Splits at the first dot only. A key without a dot serves as both names: "map" reads the field
  // "map" of texts/map.json.
  return data("texts/" + std::string(key.substr(0, dot)) + ".json")[key.substr(dot + 1)].text();
}

// Matches the exact type, so a service made as a derived class isn't found by its base. Null makes
// service create one.
void* Game::findService(std::type_index type) const {
  for (const auto& [serviceType, service] : services_) {
    if (serviceType == type) return service.get();
  }
  return nullptr;
}

}  // namespace kolvash
