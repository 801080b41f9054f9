// First run, the day check, the migration of older saves, moments and the time source.
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "shell/get_date_time.h"
#include "shell/keys.h"
#include "shell/moment.h"
#include "shell/save_record.h"

namespace kolvash {
namespace {

using namespace std::chrono_literals;

// Walks a first start on an empty store and then a second start on the same one. The stored names
// are spelled out instead of taken from keys::, so a changed key constant fails here.
TEST(StartUp, FirstRunStoresTheDefaultsAndLaterRunsKeepTheBalances) {
  Driver d;
  d.setClock(2025, 1, 1, 9, 5, 3);
  d.start();
  // The fallback of -1 tells a missing key from a stored zero, which matters for mainAchv26, where
  // 0 is the expected value.
  for (const auto& [key, value] : {std::pair{"nowLevel", 1},
                                   {"maxLevel", 1},
                                   {"coin", 800},
                                   {"gem", 80},
                                   {"changeWheater", 1},
                                   {"mainAchv26", 0},
                                   {"setOldLevel", 1}}) {
    EXPECT_EQ(d.store().getInt(key, -1), value) << key;
  }
  EXPECT_EQ(d.store().getString("lastLog"), "2025,1,1,9,5,3");
  EXPECT_EQ(d.store().getString("loginTime"), "2025,1,1,9,5,3");
  d.waitUntil([&] { return d.scene() == "Main"; }, 1);

  // A balance of zero is the telling case: a start that took zero coins for a first run would hand
  // out 800 again.
  d.store().setInt(keys::coin, 0);
  d.restart();
  d.start();
  EXPECT_EQ(d.store().getInt(keys::coin, -1), 0);
}

TEST(StartUp, CountsDaysInARow) {
  struct Case {
    std::chrono::seconds away;
    bool newDay;
    int streak;
  };
  // Both limits are exact: a new day needs more than 24 hours, and the streak lasts only below 48.
  // So 24h changes nothing, 24h + 1s raises 3 to 4, and 48h is a new day with the streak back at
  // 0.
  for (const Case c :
       {Case{-5h, false, 3}, {24h, false, 3}, {24h + 1s, true, 4}, {48h - 1s, true, 4}, {48h, true, 0}}) {
    SCOPED_TRACE(c.away.count());
    Driver d;
    // A negative time away puts the last log in the future: -5h gives a moment five hours ahead of
    // the clock.
    const Moment now = d.now(), last = now - c.away;
    writeMoment(d.store(), keys::lastLog, last);
    d.store().setInt(keys::mainAchv(26), 3);
    d.start();
    EXPECT_EQ(d.store().getInt(keys::changeWheater), c.newDay);
    EXPECT_EQ(d.store().getInt(keys::mainAchv(26)), c.streak);
    // A last day ahead of the clock was counted by a clock that has since been set back: it counts as now.
    EXPECT_EQ(readMoment(d.store(), keys::lastLog), c.newDay || c.away < 0s ? now : last);
  }
}

/// Remembers what each commit held.
class WatchedSaves : public MemorySaves {
public:
  explicit WatchedSaves(std::vector<Store>& commits) : commits_(commits) {}
  std::optional<std::string> commit() override {
    // The copy is taken before the base class commits, so later changes to progress don't alter
    // what was recorded.
    commits_.push_back(progress);
    return MemorySaves::commit();
  }

private:
  // Owned by the test, which declares the vector before the driver so that it outlives these
  // saves.
  std::vector<Store>& commits_;
};

TEST(StartUp, MigratesAnOlderSaveOnceAndInOneCommit) {
  std::vector<Store> commits;
  Driver d({.adjustPlatform = [&](Platform& platform) {
    // Once a commit is recorded the saves stay in place, so a further call of this hook can't
    // replace the progress that the second start has to find.
    if (commits.empty()) platform.saves = std::make_unique<WatchedSaves>(commits);
  }});
  Store& old = d.store();
  old.setInt(keys::maxLevel, 40);
  old.setInt(keys::isSeenCoreHelp, 2);
  // Stars of levels 41 to 69 move ten levels down: 41 gives its 3 to level 31, and 69 its 2 to
  // level 59. Level 70 lies beyond the range, so level 60 keeps its own 1 instead of taking 3.
  for (const auto& [level, stars] : {std::pair{30, 1}, {31, 1}, {41, 3}, {60, 1}, {69, 2}, {70, 3}}) {
    old.setInt(keys::starsLevel(level), stars);
  }
  old.setBool(keys::giftFinish(41), true);
  d.start();
  d.frames(3);
  // Without a commit the loop below would pass without checking anything.
  ASSERT_FALSE(commits.empty());
  for (const Store& saved : commits) {
    // Level 31 reads 3 only after the move, so the marker and the moved stars must appear in the
    // same commit. A save with just one of them would be migrated twice or not at all.
    EXPECT_EQ(saved.hasKey(keys::setOldLevel), saved.getInt(keys::starsLevel(31)) == 3);
  }

  // A second migration would show here: level 31 would lose its 3 to the 0 now held by level 41.
  d.restart();
  d.start();
  for (const auto& [level, stars] : {std::pair{30, 1}, {31, 3}, {41, 0}, {50, 1}, {59, 2}, {60, 1}}) {
    EXPECT_EQ(d.store().getInt(keys::starsLevel(level)), stars) << level;
  }
  EXPECT_TRUE(d.store().getBool(keys::giftFinish(31)));
  EXPECT_EQ(d.store().getInt(keys::helpAnam2X), 4);
  EXPECT_EQ(d.store().getInt(keys::isSeenCoreHelpMive), 1);
  EXPECT_EQ(d.store().getInt(keys::isSeenCoreHelpHyper1), 1);
  EXPECT_FALSE(d.store().hasKey(keys::isSeenCoreHelpBotiq));
  EXPECT_FALSE(d.store().hasKey(keys::isSeenCoreHelpHyper2));
}

TEST(Moments, ReadWhatIsPaddedOrQuotedAndRefuseWhatIsNoDate) {
  const auto leapYearsEnd = parseCalendar("\"2024, 12,31 ,07,08,09\"\n");
  ASSERT_TRUE(leapYearsEnd);
  EXPECT_EQ(calendarText(*leapYearsEnd), "2024,12,31,7,8,9");
  EXPECT_EQ(dayOfYearText(*leapYearsEnd), "2024,366,7,8,9");
  EXPECT_EQ(parseDayOfYear(dayOfYearText(*leapYearsEnd, ", ")), leapYearsEnd);
  // 2025 has 365 days, so the day that was valid for 2024 is refused.
  EXPECT_FALSE(parseDayOfYear("2025,366,0,0,0"));

  // A month of 257 would pass for January if it were cut to eight bits, and the eleven-digit year
  // doesn't fit a 32-bit int.
  for (const char* text : {"", "2025,1,1,0,0", "2025,2,29,0,0,0", "2025,257,1,0,0,0", "2025,1,1,24,0,0",
                           "2025,1,1,0,-1,0", "2025,1,1,0,0,1x", "99999999999,1,1,0,0,0", "<html>"}) {
    Store store;
    store.setString(keys::timeLife, text);
    EXPECT_EQ(calendarText(readMoment(store, keys::timeLife)), "1992,11,30,0,0,0") << text;
  }
}

/// Answers every request alike, on the next frame.
class CannedNetwork : public Network {
public:
  explicit CannedNetwork(WebRequest reply) : reply_(std::make_shared<WebRequest>(std::move(reply))) {}
  bool reachable() const override { return true; }
  std::shared_ptr<const WebRequest> get(const std::string&) override { return reply_; }
  std::shared_ptr<const WebRequest> post(const std::string&, const FormFields&) override { return reply_; }
  // The count exceeds one only while a requester also holds the reply. It is therefore done on the
  // first poll after a request, and not done again on a poll after the requester has let go.
  void poll() override { reply_->done = reply_.use_count() > 1; }

private:
  std::shared_ptr<WebRequest> reply_;
};

TEST(TimeSource, CallsBackOnceWithTheServersTimeOrElseTheDevices) {
  const std::string server = "2031,5,6,7,8,9", device = "2025,3,10,12,0,0";
  // The second case carries a readable time along with an error, so the error has to outweigh the
  // text.
  const std::pair<std::optional<WebRequest>, std::string> cases[] = {
      {WebRequest{.text = server + "\n"}, server},
      {WebRequest{.error = "status 500", .text = server}, device},
      {WebRequest{.text = "2031,2,30,7,8,9"}, device},
      {WebRequest{.text = "maintenance"}, device},
      {std::nullopt, device},
  };
  for (const auto& entry : cases) {
    Driver d({.adjustPlatform = [&](Platform& platform) {
      if (entry.first) platform.network = std::make_unique<CannedNetwork>(*entry.first);
    }});
    d.open([](Object& root) { root.add<GetDateTime>(); });
    auto& source = d.find<GetDateTime>();
    std::vector<std::string> told;
    source.startRoutine(source.IEGetDateTime([&](Moment now) { told.push_back(calendarText(now)); }));
    // The default network leads to the callback within startRoutine itself, while a canned reply
    // isn't done until the next poll.
    EXPECT_EQ(told.size(), entry.first ? 0u : 1u);
    d.wait(1);
    // Comparing the whole list also proves that the callback ran just once.
    EXPECT_EQ(told, std::vector{entry.second});
  }
}

TEST(SaveRecord, StartsEmpty) {
  // There are no braces here, so the zero has to come from the record itself; braces would zero a
  // plain aggregate anyway.
  const record::GameData fresh;
  EXPECT_EQ(fresh.life, 0);
  EXPECT_FALSE(fresh.MainData);
}

}  // namespace
}  // namespace kolvash
