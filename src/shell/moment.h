// Moments as the texts that the stores and the game server keep them in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/store.h"

namespace kolvash {

/// What a missing or unreadable stored moment reads as.
inline constexpr Moment longPast{std::chrono::local_days{std::chrono::year{1992} / 11 / 30}};

/// "2024,3,5,7,8,9": year, month, day, hour, minute, second.
std::string calendarText(Moment moment);
/// "2024,65,7,8,9": year, day of the year, hour, minute, second.
std::string dayOfYearText(Moment moment, std::string_view afterYear = ",");

// Both allow blanks and leading zeros in a field, and quotes around the whole. A text with too few
// fields or an impossible date gives nothing.
std::optional<Moment> parseCalendar(std::string_view text);
std::optional<Moment> parseDayOfYear(std::string_view text);

/// "1:02:03": hours, minutes and seconds.
std::string clockText(long long totalSeconds);

// A key in calendar form.
Moment readMoment(const Store& store, std::string_view key);
void writeMoment(Store& store, std::string_view key, Moment moment);

/// When a moment at which something is next due was stored, it lay at most `furthest` ahead of the clock,
/// most often one interval. One that lies further ahead was stored by a clock that has since been set
/// back: it counts from now, as if stored now, so that no wait is ever longer than it could have been.
Moment boundedDue(Moment due, Moment now, std::chrono::seconds interval, std::chrono::seconds furthest);
inline Moment boundedDue(Moment due, Moment now, std::chrono::seconds interval) {
  return boundedDue(due, now, interval, interval);
}
/// A key in calendar form, bounded so. A bounded moment is written back, so that its wait goes on from
/// there and doesn't begin again at every look.
Moment readDue(Store& store, std::string_view key, Moment now, std::chrono::seconds interval,
               std::chrono::seconds furthest);
inline Moment readDue(Store& store, std::string_view key, Moment now, std::chrono::seconds interval) {
  return readDue(store, key, now, interval, interval);
}

}  // namespace kolvash
