// Starts the push-messaging service and logs what it delivers. It also quits the game on a press of the Back
// key that nothing else takes.
#pragma once

#include "engine/component.h"
#include "platform/push.h"

namespace kolvash {

class PushMessageManager : public Component, public PushListener {
public:
  void OnMessageReceived(const PushMessage& message) override;
  void OnTokenReceived(const std::string& token) override;
  void ToggleTokenOnInit();

protected:
  void start() override { startRoutine(initialise()); }
  void update() override;
  void lateUpdate() override;
  void onDestroy() override { service().removeListener(*this); }

private:
  using Task = std::shared_ptr<const PushTask>;

  PushService& service() const;
  Routine initialise();
  Routine LogTaskCompletion(Task task, std::string operation);

  /// An answer that the game awaits (one that may pay, or a registration) was open as this frame's input was
  /// read.
  bool awaiting_ = false;
};

}  // namespace kolvash
