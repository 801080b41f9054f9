// One running game: its platform, its frame, its scene and whatever outlives a scene.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/object.h"
#include "engine/random.h"
#include "engine/signal.h"
#include "platform/platform.h"

namespace kolvash {

class Art;
class DataNode;
class Input;
class Lifecycle;
class Mixer;
class Stage;
struct Sound;
struct Sprite;

struct SceneDefinition {
  int buildIndex = 0;
  std::string name;
  /// Adds the scene's objects under `root` and wires them. Nothing wakes before it returns.
  std::function<void(Object& root)> build;
};

/// A load that waits at 0.9 until its activation is allowed.
struct SceneLoad {
  float progress = 0;
  bool allowActivation = false;
  bool done = false;
};

enum class LogLevel { Info, Warning, Error };

class Game {
public:
  /// No scene is open until one is loaded and a frame has run.
  Game(Platform platform, std::vector<SceneDefinition> scenes, std::uint64_t seed);
  ~Game();

  /// Runs one frame of `realSeconds`, without drawing it.
  void frame(float realSeconds);
  void draw();
  /// Writes the current frame as a PNG; false when the file can't be written.
  bool captureScreen(const std::string& path);
  /// Asks the game to end. It ends after the first frame at whose end nothing holds it open.
  void quit() { quitAsked_ = true; }
  /// Asked to end, but held open at the end of the last frame.
  bool quitHeld() const { return quitHeld_; }
  /// The game has ended: its owner stops running frames.
  bool quitting() const { return quitting_; }
  /// While `held` returns true, an asked quit waits. It is asked at the end of each frame.
  void holdQuitWhile(std::function<bool()> held) { quitHolds_.push_back(std::move(held)); }

  float timeScale = 1;
  /// Scaled seconds, of this frame and since the game began.
  float deltaTime() const { return deltaTime_; }
  double time() const { return scheduler_.time(); }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double unscaledTime() const { return unscaledTime_; }
  /// Seconds since the game began that count the time the device slept or the game was stopped, which the
  /// frames don't. What counts down to a moment on the clock follows them: `realSeconds` waits on them.
  double realTime() const { return scheduler_.realTime(); }
  /// The whole seconds left until `end` in `realTime`, as a countdown of one-second waits shows them: after
  /// a sleep it goes on from the time that is left, not from where it stood.
  long long realSecondsUntil(double end) const { return std::llround(end - realTime()); }
  /// The device clock.
  Moment now() const { return platform_.clock->now(); }

  /// The scene changes at the end of the frame. An unknown one is a fault.
  void loadScene(int buildIndex);
  void loadScene(std::string_view name);
  std::shared_ptr<SceneLoad> loadSceneHeld(std::string_view name);
  /// Empty before the first scene.
  std::string sceneName() const;
  Object& sceneRoot() { return *sceneRoot_; }
  Object& keptObjects() { return *keptRoot_; }
  /// The live objects with the tag, those kept from earlier scenes first.
  std::vector<Object*> findWithTag(std::string_view tag);
  /// Builds objects during play, as a template does: their components wake when `build` returns.
  void instantiate(const std::function<void()>& build);

  Platform& platform() { return platform_; }
  Store& store() { return platform_.saves->progress; }
  Store& plainStore() { return platform_.saves->plain; }
  Analytics& analytics() { return *platform_.analytics; }
  Network& network() { return *platform_.network; }
  Random& random() { return random_; }
  Input& input() { return *input_; }
  Mixer& mixer() { return *mixer_; }
  Art& art() { return *art_; }
  Stage& stage() { return *stage_; }
  Scheduler& scheduler() { return scheduler_; }
  Lifecycle& lifecycle() { return *lifecycle_; }

  // Unknown names are faults.
  const Sprite* sprite(std::string_view name);
  const Sound* sound(std::string_view name);
  /// Plays an effect to its end, whatever becomes of the object that asked.
  void playSound(std::string_view name);
  /// A file under assets/data, such as "levels/hypermarket.json"; read once.
  DataNode data(const std::string& file);
  /// A text of assets/data/texts: "map.start" is the field "start" of texts/map.json.
  std::string text(std::string_view key);

  void log(const std::string& text, LogLevel level = LogLevel::Info) { logged.raise(text, level); }
  Signal<const std::string&, LogLevel> logged;
  /// Raised at each commit that fails, with the reason; the changes are kept and tried again.
  Signal<const std::string&> savesFailed;

  /// The game's one T, which outlives scenes: made on first use, from the game if it takes one.
  template <class T>
  T& service() {
    if (void* found = findService(typeid(T))) return *static_cast<T*>(found);
    std::shared_ptr<T> made;
    if constexpr (std::is_constructible_v<T, Game&>) {
      made.reset(new T(*this));
    } else {
      made.reset(new T());
    }
    services_.emplace_back(typeid(T), made);
    return *made;
  }

private:
  void* findService(std::type_index type) const;
  const SceneDefinition& sceneNamed(std::string_view name) const;
  void changeSceneIfDue();
  void endIfAsked();
  void commitSaves();

  Platform platform_;
  std::vector<SceneDefinition> scenes_;
  Random random_;
  Scheduler scheduler_;
  std::unique_ptr<Art> art_;
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<Lifecycle> lifecycle_;
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<Input> input_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
  std::unique_ptr<Object> keptRoot_;
  std::unique_ptr<Object> sceneRoot_;

  const SceneDefinition* scene_ = nullptr;
  const SceneDefinition* nextScene_ = nullptr;
  std::shared_ptr<SceneLoad> heldLoad_;
  long framesInScene_ = 0;
  bool artPrepared_ = false;

  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double unscaledTime_ = 0;
  /// The platform's running clock at the last frame.
  std::optional<double> elapsedAtFrame_;
  double nextCommit_ = 0;
  std::vector<std::function<bool()>> quitHolds_;
  bool quitAsked_ = false;
  bool quitHeld_ = false;
  bool quitting_ = false;
};

}  // namespace kolvash
