// Every figure on a panel is drawn in Persian digits, those that a rule writes in plain digits too.
#include <gmock/gmock.h>

#include <functional>

#include "drive/bot.h"
#include "engine/label.h"
#include "engine/typesetter.h"
#include "engine/unicode.h"
#include "shell/level_controller.h"
#include "support/rewards.h"

namespace kolvash {
namespace {

/// The label's text as the player reads it.
std::u32string drawn(const Label& label) {
  std::u32string text = toCodePoints(label.text());
  // Such a label keeps plain digits in its text and changes them only when it is drawn. Without
  // this step a stored "25" would count as Latin although the player sees "۲۵".
  if (label.style.persianDigits) std::ranges::transform(text, text.begin(), toPersianDigit);
  return text;
}

bool hasLatinDigit(std::u32string_view text) {
  return std::ranges::any_of(text, [](char32_t c) { return c >= U'0' && c <= U'9'; });
}

// A panel may stand at the start of a path or deeper in it, where slashes on both sides keep a
// longer name from matching: "home/btnWheel/nextSpin/time" is within "btnWheel".
bool within(std::string_view path, std::string_view panel) {
  return path.starts_with(panel) || path.find("/" + std::string(panel) + "/") != std::string_view::npos;
}

void openPowerupShop(Driver& d) { openFromMain(d, "btnPowerups"); }

// Moves the map directly instead of dragging it, then runs frames so that the gate is in place
// before it is looked for or tapped.
void openMapAtItsFirstGate(Driver& d) {
  d.load("Main");
  d.tapWhenReady("btnPlay");
  d.find<LevelController>().SetMapPosition(30);
  d.frames();
}

void openLevelPanel(Driver& d) {
  d.load("Main");
  d.tapWhenReady("btnPlay");
  d.tapWhenReady("level15");
  d.wait(0.5);
}

void openBuildPrice(Driver& d) {
  d.load("InteriorAndUpgrade1");
  d.tapWhenReady("btnNext");
  d.tapWhenReady("abSardKon/card");
  d.tapWhenReady("abSardKon/card/btnBuy");
  d.wait(0.5);
}

// Seeds the player again, replacing the level that the test's loop has set. The wait is for the
// gift button and not just for the panel, because the amount on that button is one of the figures
// checked.
void finishLevel5(Driver& d) {
  seedPlayer(d, 5, 2);
  d.load("Hypermarket");
  Bot(d).play();
  d.waitUntil([&] { return d.visible("finishPanel/body/btnGift"); }, 10);
}

// Into a level, with customers on their way.
void playLevel5(Driver& d) {
  seedPlayer(d, 5, 2);
  d.load("Hypermarket");
  d.wait(4);
}

TEST(Digits, EveryFigureOnAPanelIsPersian) {
  // Each row names a panel, the way to reach it from a fresh game, and labels on it that must show
  // a figure. A new panel needs only a new row.
  const struct {
    const char* panel;
    std::function<void(Driver&)> open;
    std::vector<const char*> figures;
  } screens[] = {
      {"bar",
       [](Driver& d) { d.load("InteriorAndUpgrade1"); },
       {"balances/coins/value", "balances/gems/value", "ShokolatPowerUp/Shokolat/button/count/value"}},
      {"panelAddPack",
       [](Driver& d) {
         openPowerupShop(d);
         d.tapWhenReady("card1/btnOffer");
         d.wait(0.5);
       },
       {"pack/count", "btnBuy/label", "balance/value"}},
      {"panelPowerupShop", openPowerupShop, {"card1/TahvilAuto/button/count/value", "card1/stock"}},
      {"gate1", openMapAtItsFirstGate, {"gate1/lock/stars/value", "gate1/lock/stars/limit"}},
      {"panelNewStore",
       [](Driver& d) {
         openMapAtItsFirstGate(d);
         d.tapWhenReady("gate1");
         d.wait(0.5);
       },
       {"panelNewStore/body/text", "starsNow/stars/value", "starsNeeded/stars/value"}},
      {"panelLevel", openLevelPanel, {"target1/income", "TahvilAuto/button/count/value"}},
      {"panelInfo", openBuildPrice, {"price/coin/value", "price/gem/value", "price/duration/value"}},
      {"panelShagerd",
       [](Driver& d) { openFromMain(d, "btnShagerd"); },
       {"assistant2/pace/time", "assistant2/cost/coin", "assistant2/cost/gem"}},
      {"hud", playLevel5, {"hud/income", "customersToCome/count"}},
      {"finishPanel", finishLevel5, {"income/number", "levelGift/card/coins", "btnGift/amount/value"}},
      {"btnWheel",
       [](Driver& d) {
         // The countdown is shown only while the wheel rests, so the free spin is taken away and
         // the next one set five hours ahead.
         d.store().setInt(keys::wheelChance, 0);
         writeMoment(d.store(), keys::timeFreeWheel, d.now() + std::chrono::hours(5));
         d.load("Main");
         d.wait(1);
       },
       {"btnWheel/nextSpin/time"}},
      {"panelDailyTask",
       [](Driver& d) { openFromMain(d, "btnMissions"); },
       {"task1/progress/label", "task1/open/reward/coins/value", "bonus/gems/value"}},
      {"panelAchivment",
       [](Driver& d) { openFromMain(d, "btnAchievements"); },
       {"achievement1/progress/label", "achievement1/btnCollect/reward/coins/value",
        "achievement2/open/reward/gems/value"}},
  };
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.panel);
    Driver d;
    seedPlayer(d, 20, 2);
    // Gives the achievements panel one that can be collected, next to achievement2, which is still
    // open. It has to be stored before the panel is opened.
    d.store().setInt(keys::mainAchv(1), 10);
    screen.open(d);
    ASSERT_TRUE(d.visible(screen.panel));

    // The named figures keep the scan below from passing for nothing: a panel whose labels were
    // missing or empty would have no Latin digit either.
    for (const std::string figure : screen.figures) {
      const Label& label = d.find<Label>(figure);
      EXPECT_TRUE(label.object().live() && within(label.object().path(), screen.panel)) << figure;
      EXPECT_TRUE(std::ranges::any_of(drawn(label), isDigit)) << figure << " shows no figure";
    }
    for (const VisibleText& shown : d.texts()) {
      // Whatever else is on the screen is left to the row of its own panel.
      if (!within(shown.path, screen.panel)) continue;
      EXPECT_FALSE(hasLatinDigit(drawn(d.find<Label>(shown.path)))) << shown.path << ": " << shown.text;
    }
  }
}

TEST(Digits, FiguresOfFiveDigitsOrMoreAreGroupedWhereTheyAreDrawnAndKeptWhole) {
  Driver d;
  seedPlayer(d, 20, 2);
  d.store().setInt(keys::coin, 23456);
  d.store().setInt(keys::gem, 12345);
  d.store().setInt(keys::mainAchv(28), 12345);
  openFromMain(d, "btnAchievements");
  const auto drawnAs = [&](std::string_view path) {
    const Label& label = d.find<Label>(path);
    // Asks the typesetter for the finished lines, since the grouping mark is added there and is
    // not part of the label's text.
    return d.game().service<Typesetter>().lines(label.text(), label.style).lines;
  };
  using testing::ElementsAre;
  // The achievement's title writes its goal so.
  EXPECT_TRUE(d.text("achievement28/title").starts_with("۲۰٬۰۰۰ "));
  EXPECT_THAT(drawnAs("achievement28/progress/label"), ElementsAre("۱۲٬۳۴۵/۲۰٬۰۰۰"));
  EXPECT_THAT(drawnAs("hud/balances/coins/value"), ElementsAre("۲۳٬۴۵۶"));
  EXPECT_THAT(drawnAs("hud/balances/gems/value"), ElementsAre("۱۲٬۳۴۵"));
  // The marks must not leak back into the value: the counter still reads as 23456, and so does the
  // store.
  EXPECT_EQ(d.number("hud/balances/coins/value"), 23456);
  EXPECT_EQ(d.store().getInt(keys::coin), 23456);

  // A code that the player dials is shown as it is dialled.
  d.tap("panelAchivment/body/close");
  d.tapWhenReady("btnSettings");
  d.tapWhenReady("btnGiftCode");
  // Six digits are past the length at which amounts are grouped, so this label has to opt out;
  // otherwise the code would appear as "۱۴۰٬۴۲۳".
  for (const char key : std::string_view("140423")) d.tapWhenReady(std::string("key") + key);
  EXPECT_THAT(drawnAs("phone/body/screen/text"), ElementsAre("۱۴۰۴۲۳"));
}

}  // namespace
}  // namespace kolvash
