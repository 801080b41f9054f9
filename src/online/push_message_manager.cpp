/*
 * Brings push messaging up in a routine, logs the outcome of each step and each delivery, and
 * handles the Back key. The dependency check must finish before the listener is added; subscribing
 * and asking for permission then run side by side, each followed by its own logging routine.
 * Separately, update and lateUpdate share awaiting_ to decide within one frame whether Back may
 * quit.
 */
#include "online/push_message_manager.h"

#include "engine/game.h"
#include "engine/input.h"
#include "online/request.h"

namespace kolvash {
namespace {

constexpr const char* topic = "TestTopic";

// Holds a bare pointer, so the waiting routine must keep its own shared pointer to the task until
// the wait is over.
ConditionWait ended(const PushTask* task) {
  return until([task] { return task->state != PushTask::State::Running; });
}

}  // namespace

PushService& PushMessageManager::service() const { return *game().platform().push; }

Routine PushMessageManager::initialise() {
  const Task check = service().checkAndFixDependencies();
  co_await ended(check.get());
  // Without the dependencies nothing further is started: no listener, no subscription and no
  // permission request.
  if (check->unavailable) {
    logError("Could not resolve all dependencies of the messaging service: " + *check->unavailable);
    co_return;
  }
  service().addListener(*this);
  startRoutine(LogTaskCompletion(service().subscribe(topic), "SubscribeAsync"));
  log("Push messaging is initialised");
  startRoutine(LogTaskCompletion(service().requestPermission(), "RequestPermissionAsync"));
}

// Both arguments are taken by value because the routine outlives the call that starts it.
Routine PushMessageManager::LogTaskCompletion(Task task, std::string operation) {
  co_await ended(task.get());
  if (task->state == PushTask::State::Canceled) {
    log(operation + " canceled.");
  } else if (task->state == PushTask::State::Faulted) {
    log(operation + " encounted an error.");
    // An error with code "5" and text "x" is logged as "Error.5: x"; one without a code shows its
    // text alone.
    for (const auto& [code, text] : task->errors) log(code.empty() ? text : "Error." + code + ": " + text);
  } else {
    log(operation + " completed");
  }
}

void PushMessageManager::OnMessageReceived(const PushMessage& message) {
  log("Received a new message");
  if (const auto& notification = message.notification) {
    log("title: " + notification->title);
    log("body: " + notification->body);
    if (notification->androidChannelId) log("android channel_id: " + *notification->androidChannelId);
  }
  if (!message.from.empty()) log("from: " + message.from);
  if (message.link) log("link: " + *message.link);
  if (!message.data.empty()) log("data:");
  for (const auto& [key, value] : message.data) log("  " + key + ": " + value);
}

// The token itself is left out of the log.
void PushMessageManager::OnTokenReceived(const std::string&) { log("Received a registration token"); }

void PushMessageManager::ToggleTokenOnInit() {
  const bool on = service().tokenRegistrationOnInit = !service().tokenRegistrationOnInit;
  log(std::string("tokenRegistrationOnInit is now ") + (on ? "True" : "False"));
}

// If one request is open here and its answer arrives before lateUpdate, the count there is 0 but
// awaiting_ is still true, so Back does not quit.
void PushMessageManager::update() { awaiting_ = game().service<AwaitedRequests>().open > 0; }

// Late, so that an open panel has had its turn at the key. An awaited answer keeps the game open, also
// in the frame in which it arrives, since the key was pressed while it was awaited.
void PushMessageManager::lateUpdate() {
  if (game().input().backPressed() && !awaiting_ && game().service<AwaitedRequests>().open == 0) {
    game().quit();
  }
}

}  // namespace kolvash
