// The devices of a driven game: time that is simulated, and services that remember what they were told.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace kolvash {

inline constexpr int framesPerSecond = 60;

/// What outlives one launch of a driven game.
struct DeviceState {
  Moment clockSetTo;
  long long framesSinceClockSet = 0;
  /// Over all launches, and the time that the device slept or the game was stopped between frames.
  long long framesRun = 0;
  std::chrono::seconds slept{};
  /// Analytics ids, oldest first.
  std::vector<std::string> events;
  /// Of those that carried a value.
  std::map<std::string, float> eventValues;
  /// The progression events among them, each as "complete|fail ID SCORE".
  std::vector<std::string> progressions;
  /// Those sent, each as "ID DELAY MESSAGE".
  std::vector<std::string> notifications;
  /// The latest of each id, unless it was cancelled.
  std::map<int, Notification> scheduled;
  /// What the game asked other programs to open.
  std::vector<std::string> intents;
  std::string clipboard;

  Moment now() const { return clockSetTo + std::chrono::seconds(framesSinceClockSet / framesPerSecond); }
  double elapsed() const { return static_cast<double>(framesRun) / framesPerSecond + slept.count(); }
};

class SimulatedClock : public Clock {
public:
  explicit SimulatedClock(const DeviceState& state) : state_(state) {}
  Moment now() const override { return state_.now(); }
  double elapsed() const override { return state_.elapsed(); }

private:
  const DeviceState& state_;
};

class RecordingAnalytics : public Analytics {
public:
  explicit RecordingAnalytics(DeviceState& state) : state_(state) {}
  void initialize() override {}
  void designEvent(const std::string& id) override { state_.events.push_back(id); }
  void designEvent(const std::string& id, float value) override {
    designEvent(id);
    state_.eventValues[id] = value;
  }
  void progressionEvent(Progression status, const std::string& id, int score) override;

private:
  DeviceState& state_;
};

/// Opens nothing. Like the desktop, it has no share sheet.
class RecordingApps : public OtherApps {
public:
  explicit RecordingApps(DeviceState& state) : state_(state) {}
  void startActivity(const Intent& intent) override;
  void openUrl(const std::string& url) override { state_.intents.push_back(url); }
  void openSupport(const std::string& identifier) override {
    state_.intents.push_back("support " + identifier);
  }
  bool openShareSheet(const Share& share) override;
  std::string clipboard() override { return state_.clipboard; }
  void setClipboard(const std::string& text) override { state_.clipboard = text; }

private:
  DeviceState& state_;
};

class RecordingNotifier : public Notifier {
public:
  explicit RecordingNotifier(DeviceState& state) : state_(state) {}
  void send(const Notification& notification) override;
  void cancel(int id) override { state_.scheduled.erase(id); }

private:
  DeviceState& state_;
};

/// For tests that need no file.
class MemorySaves : public Saves {
public:
  std::optional<std::string> commit() override;
};

/// Unreachable, or a real network whose requests can be waited for.
class DrivenNetwork : public Network {
public:
  /// Without `real`, every request fails on the next frame.
  explicit DrivenNetwork(std::unique_ptr<Network> real) : real_(std::move(real)) {}

  bool reachable() const override { return real_ && real_->reachable(); }
  std::shared_ptr<const WebRequest> get(const std::string& url) override;
  std::shared_ptr<const WebRequest> post(const std::string& url, const FormFields& fields) override;
  /// Gives the requests in flight real time to end, so that a reply always takes one frame.
  void poll() override;

private:
  std::shared_ptr<const WebRequest> track(std::shared_ptr<const WebRequest> request);
  std::shared_ptr<const WebRequest> refuse();

  std::unique_ptr<Network> real_;
  std::vector<std::weak_ptr<const WebRequest>> inFlight_;
  std::vector<std::shared_ptr<WebRequest>> refused_;
};

}  // namespace kolvash
