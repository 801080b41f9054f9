/*
 * Turns the data tables of missions, achievements and finish gifts into typed rows, and tells from
 * the store how far a goal has come. Achievements and day tasks pass through one reader, which
 * ties each to its counter key and collected key and holds the title against the target. Missions
 * and achievements are known by their position, so the number written in a row has to agree with
 * its place.
 */
#include "progression/reward_tables.h"

#include <algorithm>
#include <array>

#include "engine/data.h"
#include "engine/game.h"
#include "engine/unicode.h"
#include "progression/day_tasks.h"
#include "shell/keys.h"

namespace kolvash {
namespace {

constexpr int largest = 999999;

bool separatesThousands(char32_t c) { return c == U'٬' || c == U','; }

/// A number in digits of either kind, grouped in thousands or not ("۲۰٬۰۰۰", "1500"); -1 when its groups
/// are not of three digits, so that it can't be read.
long long valueOf(std::u32string_view number) {
  long long value = 0;
  std::size_t group = 0;
  bool grouped = false;
  for (const char32_t c : number) {
    if (separatesThousands(c)) {
      // Only the first group may be shorter than three digits: "20,000" has groups of 2 and 3 and
      // is read as 20000, while "1,50" fails at the final check.
      if (grouped ? group != 3 : group > 3) return -1;
      grouped = true;
      group = 0;
      continue;
    }
    // Capping at 1000000 keeps a long run of digits from overflowing, and the capped value matches
    // no target because targets end at 999999.
    value = std::min<long long>(value * 10 + (toLatinDigit(c) - U'0'), largest + 1LL);
    ++group;
  }
  return grouped && group != 3 ? -1 : value;
}

/// Whether the title says its target, in digits of either kind or as a word, so that the player knows
/// how much counts: "۳ بار", "دو بار", "۲۰٬۰۰۰ سکه".
bool namesNumber(std::string_view title, int number) {
  constexpr std::array<std::u32string_view, 10> words = {U"یک", U"دو",  U"سه",  U"چهار", U"پنج",
                                                         U"شش", U"هفت", U"هشت", U"نه",   U"ده"};
  // The added space ends the last word, so that it is compared like the others, and it stops the
  // digit scan below before the end of the text.
  const std::u32string text = toCodePoints(title) + U' ';
  std::u32string word;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (isDigit(text[at])) {
      // A separator of thousands belongs to the number when digits follow it.
      std::size_t end = at;
      while (isDigit(text[end]) ||
             (separatesThousands(text[end]) && end + 1 < text.size() && isDigit(text[end + 1])))
        ++end;
      if (valueOf(std::u32string_view(text).substr(at, end - at)) == number) return true;
      // The loop's own step then lands on the first character after the number.
      at = end - 1;
      continue;
    }
    if (std::u32string_view(U" \n،؛:,.!").find(text[at]) == std::u32string_view::npos) {
      word += text[at];
      continue;
    }
    // The number has to be at least 1 here. A target of 2 is looked up as words[1], and one above
    // 10 can be named in digits only.
    if (number <= static_cast<int>(words.size()) && word == words[number - 1]) return true;
    word.clear();
  }
  return false;
}

Goal readGoal(const DataNode& node, std::string counterKey, std::string collectedKey) {
  Goal goal{node["title"].text(),
            std::move(counterKey),
            std::move(collectedKey),
            node["max"].integer(1, largest),
            node["coin"].integer(0, largest),
            node["gem"].integer(0, largest)};
  if (goal.max > 1 && !namesNumber(goal.title, goal.max))
    node["title"].reject("does not name its target " + std::to_string(goal.max));
  return goal;
}

}  // namespace

Goal::State Goal::state(const Store& store) const {
  // The flag is asked first because the counter may still stand at its target after the reward was
  // collected.
  if (store.getInt(collectedKey) == 1) return State::Collected;
  return store.getInt(playerPrefsName) >= max ? State::Complete : State::Open;
}

bool anyComplete(const std::vector<Goal>& goals, const Store& store) {
  return std::ranges::any_of(goals,
                             [&](const Goal& goal) { return goal.state(store) == Goal::State::Complete; });
}

std::vector<DailyAchivments> readMissions(Game& game) { return readMissions(game.data("missions.json")); }

std::vector<DailyAchivments> readMissions(const DataNode& file) {
  std::vector<DailyAchivments> series;
  for (int day = 1; day <= lastMissionDay; ++day) {
    const DataNode node = file.item(day - 1);
    DailyAchivments entry{keys::dayBonus(node["day"].integer(day, day)),
                          {},
                          node["coin"].integer(0, largest),
                          node["gem"].integer(0, largest)};
    int slot = 0;
    for (const DataNode& task : node["tasks"].items()) {
      // Slots must rise but may skip: 1 and then 3 is accepted, and 3 leaves no room for another.
      // The keys follow the slot, not the position in dayTasks.
      slot = task["slot"].integer(slot + 1, 3);
      entry.dayTasks.push_back(readGoal(task, keys::dayTask(slot), keys::collected(keys::dayTask(slot))));
    }
    if (slot == 0) node["tasks"].reject("is empty");
    series.push_back(std::move(entry));
  }
  return series;
}

std::vector<Achivment> readAchievements(Game& game) {
  std::vector<Achivment> all;
  for (const DataNode& node : game.data("achievements.json").items()) {
    // Taken before the row is added, so the ids have to run 1, 2, 3 without a gap.
    const int next = static_cast<int>(all.size()) + 1;
    const int id = node["id"].integer(next, next);
    Achivment& achievement = all.emplace_back(readGoal(node, keys::mainAchv(id), keys::mainAchvGet(id)));
    achievement.comingSoon = node.has("soon") && node["soon"].flag();
  }
  return all;
}

std::vector<Gift> readFinishGifts(Game& game) {
  std::vector<Gift> gifts;
  for (const DataNode& node : game.data("finish_gifts.json").items()) {
    const std::string currency = node["currency"].text();
    // The row keeps only whether it is coin, so any other word would pass for gem without this
    // check.
    if (currency != "coin" && currency != "gem") node["currency"].reject("is neither coin nor gem");
    gifts.push_back({currency == "coin", node["value"].integer(1, largest), node["chance"].integer(0, 100)});
  }
  return gifts;
}

}  // namespace kolvash
