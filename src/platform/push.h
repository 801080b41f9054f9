// The push-messaging service, and a local form of it for devices that have none.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kolvash {

struct PushMessage {
  struct Notification {
    std::string title;
    std::string body;
    std::optional<std::string> androidChannelId;
  };

  std::optional<Notification> notification;
  std::string from;
  std::optional<std::string> link;
  std::vector<std::pair<std::string, std::string>> data;
};

/// A call to the service, which ends between two frames.
struct PushTask {
  enum class State { Running, Completed, Canceled, Faulted };
  struct Error {
    /// The name of the service's own error code; empty for any other error.
    std::string code;
    std::string text;
  };

  State state = State::Completed;
  std::vector<Error> errors;
  /// Of the dependency check: the name of a status other than "available".
  std::optional<std::string> unavailable;
};

class PushListener {
public:
  virtual void OnMessageReceived(const PushMessage& message) = 0;
  virtual void OnTokenReceived(const std::string& token) = 0;

protected:
  ~PushListener() = default;
};

class PushService {
public:
  virtual ~PushService() = default;
  virtual std::shared_ptr<const PushTask> checkAndFixDependencies() = 0;
  virtual std::shared_ptr<const PushTask> subscribe(const std::string& topic) = 0;
  virtual std::shared_ptr<const PushTask> requestPermission() = 0;

  void addListener(PushListener& listener) { listeners_.push_back(&listener); }
  void removeListener(PushListener& listener) { std::erase(listeners_, &listener); }
  /// For the service itself, on the game's thread.
  void deliver(const PushMessage& message) const {
    for (PushListener* listener : listeners_) listener->OnMessageReceived(message);
  }
  void deliverToken(const std::string& token) const {
    for (PushListener* listener : listeners_) listener->OnTokenReceived(token);
  }

  bool tokenRegistrationOnInit = true;

private:
  std::vector<PushListener*> listeners_;
};

/// Talks to nobody: each call ends as its field says, and it delivers only what it is handed.
class LocalPushService : public PushService {
public:
  PushTask dependencyCheck;
  PushTask subscription;
  PushTask permission;
  std::vector<std::string> topics;

  std::shared_ptr<const PushTask> checkAndFixDependencies() override {
    return std::make_shared<PushTask>(dependencyCheck);
  }
  std::shared_ptr<const PushTask> subscribe(const std::string& topic) override {
    std::erase(topics, topic);
    topics.push_back(topic);
    return std::make_shared<PushTask>(subscription);
  }
  std::shared_ptr<const PushTask> requestPermission() override {
    return std::make_shared<PushTask>(permission);
  }
};

}  // namespace kolvash
