/*
 * Turns moments into comma-separated texts and back, and keeps stored due times within reach of
 * the clock. Both parsers split the text with fields, check the ranges and only then build a date,
 * so that a bad number can't roll over into another day. Reading from a store replaces a failure
 * with longPast, and readDue adds the bound and the writing back.
 */
#include "shell/moment.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "platform/numbers.h"

namespace kolvash {
namespace {

using namespace std::chrono;

/// The first N comma-separated numbers, none of them negative.
template <std::size_t N>
std::optional<std::array<int, N>> fields(std::string_view text) {
  constexpr std::string_view padding = " \t\r\n\"";
  std::array<int, N> numbers{};
  for (int& number : numbers) {
    std::string_view field = text.substr(0, text.find(','));
    // The last field has no comma after it, so the length is capped at what is left. Once the text
    // is used up, further fields come out empty. Anything after the first N fields is ignored.
    text.remove_prefix(std::min(text.size(), field.size() + 1));
    // In a field of nothing but padding the search finds no position; the cap then empties the
    // field, and the next line leaves it empty.
    field.remove_prefix(std::min(field.size(), field.find_first_not_of(padding)));
    field = field.substr(0, field.find_last_not_of(padding) + 1);
    number = parseNumber<int>(field).value_or(-1);
    if (number < 0) return {};
  }
  return numbers;
}

bool isYear(int number) { return number >= 1 && number <= 9999; }

std::optional<Moment> atTime(local_days date, int hour, int minute, int second) {
  // Upper limits are enough, since fields has already refused negative numbers.
  if (hour > 23 || minute > 59 || second > 59) return {};
  return date + hours(hour) + minutes(minute) + std::chrono::seconds(second);
}

std::string timeFields(Moment moment) {
  const hh_mm_ss time(moment - floor<days>(moment));
  return fmt::format("{},{},{}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace

std::string calendarText(Moment moment) {
  const year_month_day date(floor<days>(moment));
  return fmt::format("{},{},{},{}", int(date.year()), unsigned(date.month()), unsigned(date.day()),
                     timeFields(moment));
}

std::string dayOfYearText(Moment moment, std::string_view afterYear) {
  const local_days today = floor<days>(moment);
  const year thisYear = year_month_day(today).year();
  // The first of January is day 1, hence the added one: 5 March 2024 lies 64 days after it and is
  // day 65.
  const auto dayOfYear = (today - local_days(thisYear / 1 / 1)).count() + 1;
  return fmt::format("{}{}{},{}", int(thisYear), afterYear, dayOfYear, timeFields(moment));
}

std::optional<Moment> parseCalendar(std::string_view text) {
  const auto parts = fields<6>(text);
  if (!parts) return {};
  const auto [y, m, d, hour, minute, second] = *parts;
  // The calendar types keep only a byte of a month or a day.
  if (!isYear(y) || m > 12 || d > 31) return {};
  const year_month_day date = year(y) / m / d;
  // Catches what the limits above let through, such as month 0, day 0 or 30 February.
  if (!date.ok()) return {};
  return atTime(local_days(date), hour, minute, second);
}

std::optional<Moment> parseDayOfYear(std::string_view text) {
  const auto parts = fields<5>(text);
  if (!parts) return {};
  const auto [y, d, hour, minute, second] = *parts;
  if (!isYear(y) || d < 1 || d > (year(y).is_leap() ? 366 : 365)) return {};
  // Day 1 is the first of January itself, so one day less is added: day 65 of 2024 gives 5 March.
  return atTime(local_days(year(y) / 1 / 1) + days(d - 1), hour, minute, second);
}

std::string clockText(long long totalSeconds) {
  // Hours aren't wrapped into days: 90000 seconds give "25:00:00".
  return fmt::format("{}:{:02}:{:02}", totalSeconds / 3600, totalSeconds / 60 % 60, totalSeconds % 60);
}

Moment readMoment(const Store& store, std::string_view key) {
  return parseCalendar(store.getString(key)).value_or(longPast);
}

void writeMoment(Store& store, std::string_view key, Moment moment) {
  store.setString(key, calendarText(moment));
}

Moment boundedDue(Moment due, Moment now, std::chrono::seconds interval, std::chrono::seconds furthest) {
  // With an interval of one hour and a furthest of four, at 10:00 a due time of 15:00 becomes
  // 11:00, while 14:00 stays. A moment already past is kept, so it remains due.
  return due - now > furthest ? now + interval : due;
}

Moment readDue(Store& store, std::string_view key, Moment now, std::chrono::seconds interval,
               std::chrono::seconds furthest) {
  const Moment stored = readMoment(store, key);
  const Moment due = boundedDue(stored, now, interval, furthest);
  // Writes only when the bound moved the moment, so ordinary looks leave the store alone.
  if (due != stored) writeMoment(store, key, due);
  return due;
}

}  // namespace kolvash
