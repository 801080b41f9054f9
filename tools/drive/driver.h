// Plays the real game without a window, at 60 frames a simulated second: for tests and kolvash-drive.
//
// A `path` is the end of an object's path, in whole names: "btnStart" or "panelStart/btnStart".
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "drive/devices.h"
#include "drive/temporary_folder.h"
#include "engine/game.h"
#include "engine/input.h"

namespace kolvash {

/// The driver was asked for something that can't be done now. Unlike after a fault, the game can go on.
class DriverError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  /// Without one, the saves are kept in memory.
  std::string dataDir;
  std::uint64_t seed = 1;
  /// Without one, the network is unreachable.
  std::string server;
  std::string caFile;
  /// How long a peer may stay silent, and how long a request may take in all.
  std::chrono::milliseconds requestTimeout = std::chrono::seconds(15),
                            requestLimit = std::chrono::seconds(60);
  std::string deviceId = "driven-device";
  bool console = false;
  /// In place of the game's own.
  std::vector<SceneDefinition> scenes;
  /// Runs before each launch, to swap in a device of the test's own.
  std::function<void(Platform&)> adjustPlatform;
  /// Runs one frame, for a caller that wants to draw or time it.
  std::function<void(Game&, float seconds)> runFrame = &Game::frame;
};

struct VisibleText {
  std::string path;
  std::string text;
};

class Driver {
public:
  /// The game is made but no scene is open, so the store and the clock can be set first.
  explicit Driver(DriverOptions options = {});
  ~Driver();

  Game& game() { return *game_; }
  Store& store() { return game_->store(); }

  // Each of these returns after the new scene's first frame.
  /// Opens the start-up scene.
  void start();
  void load(std::string_view scene);
  /// Opens a scene of the caller's own, and returns its root.
  Object& open(std::function<void(Object& root)> build);
  /// Closes the game and makes a new one on the same saves and clock, with no scene open yet.
  void restart();
  std::string scene() const { return game_->sceneName(); }

  void frames(int count = 1);
  void wait(double seconds);
  /// Throws when `maxSeconds` pass first.
  void waitUntil(const std::function<bool()>& condition, double maxSeconds = 30);
  Moment now() const { return device_.now(); }
  /// The clock runs on from there with the frames. It begins at noon on 10 March 2025.
  void setClock(Moment moment);
  void setClock(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  void jumpClock(std::chrono::seconds by) { setClock(now() + by); }
  /// As the device sleeping, or the game stopped, for that long: both clocks move on, and no frame runs.
  void sleep(std::chrono::seconds by);

  /// Takes two frames: down, then up.
  void tap(Vec2 point);
  /// Taps the frontmost target with the path. Throws unless a finger can reach one now.
  void tap(std::string_view path);
  void tap(const Object& target);
  bool canTap(std::string_view path) { return reach(path).has_value(); }
  /// Waits until a finger can reach the target, and taps it.
  void tapWhenReady(std::string_view path, double maxSeconds = 30);
  /// Takes a third of a second, and comes to rest before it lets go.
  void drag(Vec2 from, Vec2 to);
  void wheel(Vec2 point, float notches);
  /// Into the field that has the focus; "\b" is Backspace and "\n" is Enter.
  void type(std::string_view text);
  void back();
  /// As closing the window or a signal to end does. The game ends once nothing holds it open.
  void quit();
  /// As minimising the window, hiding it or turning to another one does, and as coming back to it.
  void hideWindow();
  void showWindow();

  std::vector<TapTarget> targets() { return game_->input().targets(); }
  /// The labels on the stage, back to front, whether or not something is drawn over them.
  std::vector<VisibleText> texts();
  /// One of `texts` contains it. Digits of either kind match.
  bool shows(std::string_view text);
  /// An object with the path is live.
  bool visible(std::string_view path);
  /// The text of the first label on or below `object(path)`.
  std::string text(std::string_view path);
  /// The digits of that text, Persian or Latin, as one number.
  long long number(std::string_view path);
  /// The first live object with the path, else the first hidden one. Throws when there is none.
  Object& object(std::string_view path);
  /// The first T in the game, or on or below `object(path)`, hidden or not. Throws when there is none.
  template <class T>
  T& find(std::string_view path = {}) {
    T* found = (path.empty() ? game_->sceneRoot() : object(path)).template getInChildren<T>();
    if (!found && path.empty()) found = game_->keptObjects().getInChildren<T>();
    if (!found) throw DriverError(std::string("there is no component ") + typeid(T).name());
    return *found;
  }
  /// Draws the current frame into a 1280 × 720 PNG.
  void shot(const std::string& file);

  /// What the game has sent out, over all its launches. Clear a list to forget it.
  DeviceState& device() { return device_; }
  std::vector<std::string>& events() { return device_.events; }
  std::vector<std::string>& logs() { return logs_; }

private:
  void launch(std::unique_ptr<Saves> memory);
  void send(InputEvent event);
  std::optional<Vec2> reach(std::string_view path);
  Object* search(std::string_view path);
  [[noreturn]] void outOfReach(std::string_view path);

  DriverOptions options_;
  std::optional<TemporaryFolder> scratch_;
  DeviceState device_;
  std::vector<std::string> logs_;
  std::function<void(Object&)> buildOwnScene_;
  Subscription logging_;
  std::unique_ptr<Game> game_;
};

}  // namespace kolvash
