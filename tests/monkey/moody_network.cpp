/*
 * Takes each answer from the server at once, then holds it in a queue that poll counts down frame
 * by frame. The caller's request stays empty until its count reaches zero, when the outcome is
 * copied into the same shared object.
 */
#include "monkey/moody_network.h"

#include "shell/moment.h"
#include "shell/settings.h"

namespace kolvash::monkey {

// Only the time is ever asked for in this way, and the real one would make a trial unrepeatable.
std::shared_ptr<const WebRequest> MoodyNetwork::get(const std::string&) {
  return delay({calendarText(time_())});
}

std::shared_ptr<const WebRequest> MoodyNetwork::post(const std::string& url, const FormFields& fields) {
  return delay(server_.answer({true, url.substr(Settings().server.size()), fields}));
}

std::shared_ptr<const WebRequest> MoodyNetwork::delay(server::Reply reply) {
  // The server has already acted here, so a lost answer may belong to a post that took effect.
  const bool lost = reply.status != 200 || random_.range(0, 6) == 0;
  const int longest = random_.range(0, 4) == 0 ? 5 * framesPerSecond : 10;
  // A count starts at 1 or more, so that poll's decrement meets zero exactly.
  delayed_.push_back({std::make_shared<WebRequest>(),
                      {.done = true, .error = lost ? "lost" : "", .text = lost ? "" : reply.text},
                      random_.range(1, longest)});
  return delayed_.back().request;
}

void MoodyNetwork::poll() {
  for (Delayed& each : delayed_) {
    if (--each.frames == 0) *each.request = each.outcome;
  }
  std::erase_if(delayed_, [](const Delayed& each) { return each.frames == 0; });
}

}  // namespace kolvash::monkey
