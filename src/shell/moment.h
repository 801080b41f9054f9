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

}  // namespace kolvash
