/*
 * Turns each event into a JSON object on its own line, which lineFor stamps with the time and
 * append adds to the bounded file.
 */
#include "platform/desktop/analytics_file.h"

#include <ctime>
#include <nlohmann/json.hpp>

namespace kolvash {
namespace {

std::string lineFor(nlohmann::json event) {
  event["time"] = std::time(nullptr);
  // Without indentation, and with line breaks inside an id escaped, an event stays on one line.
  // Bytes that are not UTF-8 are replaced, so a strange id doesn't throw.
  return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace

void AnalyticsFile::initialize() { append(lineFor({{"kind", "launch"}})); }

void AnalyticsFile::designEvent(const std::string& id) { append(lineFor({{"kind", "design"}, {"id", id}})); }

void AnalyticsFile::designEvent(const std::string& id, float value) {
  append(lineFor({{"kind", "design"}, {"id", id}, {"value", value}}));
}

void AnalyticsFile::progressionEvent(Progression status, const std::string& id, int score) {
  const char* kind = status == Progression::Complete ? "complete" : "fail";
  append(lineFor({{"kind", kind}, {"id", id}, {"score", score}}));
}

// An event that can't be written is dropped: it is no reason to stop a game.
void AnalyticsFile::append(const std::string& line) { appendBounded(path_, line, maxBytes_); }

}  // namespace kolvash
