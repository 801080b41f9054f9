/*
 * Replaces the platform's services while the game is driven. Events, intents and notifications are
 * recorded in a state that the driver can read, and saves are only marked as saved. Network
 * requests go to a real network if there is one and are otherwise refused, and `poll` settles both
 * kinds.
 */
#include "drive/devices.h"

#include <fmt/core.h>

#include <thread>
#include <utility>

namespace kolvash {

void RecordingAnalytics::progressionEvent(Progression status, const std::string& id, int score) {
  state_.events.push_back(id);
  state_.progressions.push_back(
      fmt::format("{} {} {}", status == Progression::Complete ? "complete" : "fail", id, score));
}

void RecordingApps::startActivity(const Intent& intent) {
  const std::string action = intent.action == Intent::Action::Edit ? "ACTION_EDIT " : "ACTION_VIEW ";
  state_.intents.push_back(action + intent.uri + " " + intent.package);
}

bool RecordingApps::openShareSheet(const Share& share) {
  state_.intents.push_back("share " + share.file + "\n" + share.subject + "\n" + share.text);
  setClipboard(share.text);
  return false;
}

void RecordingNotifier::send(const Notification& notification) {
  state_.notifications.push_back(
      fmt::format("{} {} {}", notification.id, notification.delay.count(), notification.message));
  // The list records each sending, while this map keeps the latest notification for an id.
  state_.scheduled[notification.id] = notification;
}

std::optional<std::string> MemorySaves::commit() {
  progress.markSaved();
  plain.markSaved();
  return std::nullopt;
}

std::shared_ptr<const WebRequest> DrivenNetwork::get(const std::string& url) {
  return real_ ? track(real_->get(url)) : refuse();
}

std::shared_ptr<const WebRequest> DrivenNetwork::post(const std::string& url, const FormFields& fields) {
  return real_ ? track(real_->post(url, fields)) : refuse();
}

std::shared_ptr<const WebRequest> DrivenNetwork::track(std::shared_ptr<const WebRequest> request) {
  inFlight_.push_back(request);
  return request;
}

// Handed out unfinished, and failed only by the next `poll`, so the caller first sees a pending
// request.
std::shared_ptr<const WebRequest> DrivenNetwork::refuse() {
  return refused_.emplace_back(std::make_shared<WebRequest>());
}

void DrivenNetwork::poll() {
  for (const auto& request : std::exchange(refused_, {})) {
    *request = {.done = true, .error = "The network is unreachable"};
  }
  // Holds the frame until every request is done or dropped by its owner. `real_` is set here,
  // since only `track` fills the list.
  while (!inFlight_.empty()) {
    real_->poll();
    std::erase_if(inFlight_, [](const auto& entry) { return entry.expired() || entry.lock()->done; });
    if (!inFlight_.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace kolvash
