// Analytics kept on the player's machine: one JSON line an event, in a file of bounded size.
#pragma once

#include <cstdint>
#include <string>

#include "platform/analytics.h"
#include "platform/bounded_file.h"

namespace kolvash {

class AnalyticsFile : public Analytics {
public:
  /// A file that would pass `maxBytes` replaces `path`.old, and a new one is begun.
  explicit AnalyticsFile(std::string path, std::uintmax_t maxBytes = largestLogFile)
      : path_(std::move(path)), maxBytes_(maxBytes) {}

  void initialize() override;
  void designEvent(const std::string& id) override;
  void designEvent(const std::string& id, float value) override;
  void progressionEvent(Progression status, const std::string& id, int score) override;

private:
  void append(const std::string& line);

  std::string path_;
  std::uintmax_t maxBytes_;
};

}  // namespace kolvash
