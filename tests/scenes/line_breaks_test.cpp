// Where the texts of real screens break their lines: never before "را", a light verb or the auxiliary of a
// participle, nor after "هر", a number, a preposition or an ezafe, and never inside a highlighted term.
#include <gmock/gmock.h>

#include <regex>
#include <set>
#include <sstream>

#include "engine/label.h"
#include "engine/typesetter.h"
#include "engine/unicode.h"
#include "platform/saves.h"
#include "support/rewards.h"
#include "tutorial/taught_level.h"

namespace kolvash {
namespace {

std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

std::string withoutStops(const std::string& word) {
  return std::regex_replace(word, std::regex("(،|؛|:|\\.|!|؟|…)+$"), "");
}

/// The light verbs of the compound verbs in the game's texts, as they are written there.
bool isLightVerb(const std::string& word) {
  static const std::set<std::string> verbs = {"کن",
                                              "کنی",
                                              "کند",
                                              "کنیم",
                                              "کنید",
                                              "کنند",
                                              "می‌کند",
                                              "می‌کنند",
                                              "می‌کنیم",
                                              "نکردیم",
                                              "کردن",
                                              "شد",
                                              "شود",
                                              "شوند",
                                              "شده",
                                              "می‌شود",
                                              "نشود",
                                              "شدن",
                                              "داشته",
                                              "داشته‌ایم",
                                              "دار",
                                              "بزن",
                                              "زد",
                                              "بده",
                                              "بدهیم",
                                              "بگیر",
                                              "بکشد",
                                              "می‌کشد",
                                              "بیاید",
                                              "می‌آورد",
                                              "رفت",
                                              "رفته",
                                              "گذاشتیم"};
  return verbs.contains(withoutStops(word));
}

/// An auxiliary of a tense made with a past participle: "بودیم" in "داشته بودیم", "است" in "رفته است".
bool isAuxiliary(const std::string& word) {
  static const std::regex auxiliary("است|بود(|م|ی|یم|ید|ند)|باش(م|ی|د|یم|ید|ند)");
  return std::regex_match(withoutStops(word), auxiliary);
}

bool isParticiple(const std::string& word) { return word.ends_with("ده") || word.ends_with("ته"); }

/// The lines of the visible labels that a Persian reader would stumble over, each with its label's path:
/// a line that begins with "را", with the light verb of a compound verb or with the auxiliary of the
/// participle that ends the line before, or that ends with a word that leads into the next one (a number,
/// "هر", a preposition, a word with the ezafe), and a highlighted term that is broken.
std::vector<std::string> badBreaks(Driver& d) {
  const std::set<std::string> leading = {"هر",   "یک", "دو", "سه", "چهار", "پنج", "نیم", "ده",
                                         "بیست", "از", "به", "با", "در",   "روی", "برای"};
  const auto isNumber = [](const std::string& word) { return isDigit(toCodePoints(word).front()); };
  const auto hasEzafe = [](const std::string& word) { return word.ends_with("هٔ"); };
  const auto endsAPhrase = [](const std::string& word) { return word == "را" || withoutStops(word) != word; };
  Typesetter& typesetter = d.game().service<Typesetter>();
  std::vector<std::string> bad;
  for (const auto& [path, text] : d.texts()) {
    const Label& label = d.find<Label>(path);
    const std::vector<std::string> lines = typesetter.lines(label.text(), label.style).lines;
    const std::string plain = std::regex_replace(label.text(), std::regex("</?color[^>]*>"), "");
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::vector<std::string> words = wordsOf(lines[i]);
      if (words.empty()) continue;
      if (i > 0 && std::regex_match(words.front(), std::regex("را(،|؛|\\.|!|:)*")))
        bad.push_back(path + ": " + lines[i]);
      const bool broken = i + 1 < lines.size() && plain.find(lines[i] + "\n") == std::string::npos;
      if (broken && (leading.contains(words.back()) || isNumber(words.back()) || hasEzafe(words.back()))) {
        bad.push_back(path + ": " + lines[i]);
      }
      const std::vector<std::string> next = broken ? wordsOf(lines[i + 1]) : std::vector<std::string>{};
      const bool partedVerb =
          !next.empty() && !endsAPhrase(words.back()) &&
          (isLightVerb(next.front()) || (isAuxiliary(next.front()) && isParticiple(words.back())));
      if (partedVerb) bad.push_back(path + ": " + lines[i] + " / " + lines[i + 1]);
    }
    const std::string tagged = label.text();
    const std::regex span("<color=[^>]*>([^<]* [^<]*)</color>");
    for (auto term = std::sregex_iterator(tagged.begin(), tagged.end(), span); term != std::sregex_iterator();
         ++term) {
      const std::string words = (*term)[1].str();
      if (std::ranges::none_of(lines, [&](const std::string& line) { return line.find(words) != line.npos; }))
        bad.push_back(path + ": " + words + " is broken");
    }
  }
  return bad;
}

TEST(LineBreaks, TheGiftTelephonesHint) {
  Driver d;
  markTutorialsSeen(d.store());
  openFromMain(d, "btnSettings");
  d.tapWhenReady("btnGiftCode");
  d.wait(0.5);
  ASSERT_TRUE(d.visible("phone/hint"));
  EXPECT_THAT(badBreaks(d), testing::IsEmpty());
}

TEST(LineBreaks, TheSaveNotices) {
  for (const SaveRepair repair : {SaveRepair::FromGoodCopy, SaveRepair::PartlyLost, SaveRepair::AllLost}) {
    Driver d;
    markTutorialsSeen(d.store());
    d.game().platform().saves->repair = repair;
    d.load("Main");
    d.wait(1);
    ASSERT_TRUE(d.visible("panelMessage"));
    EXPECT_THAT(badBreaks(d), testing::IsEmpty()) << static_cast<int>(repair);
  }
}

// The points tasks are the longest, the shoe tasks name many goods, and the last day states a rule. Only
// day 12 has a task of two lines.
TEST(LineBreaks, TheMissionsKeepToOneLine) {
  for (const int day : {11, 12, 29, 65, 68, 90}) {
    Driver d;
    seedPlayer(d, day < 61 ? 12 : 70, day);
    openFromMain(d, "btnMissions");
    EXPECT_THAT(badBreaks(d), testing::IsEmpty()) << "day " << day;
    for (const char* task : {"task1/title", "task2/title", "task3/title"}) {
      if (!d.visible(task) || (day == 12 && task[4] == '2')) continue;
      const Label& title = d.find<Label>(task);
      EXPECT_EQ(d.game().service<Typesetter>().lines(title.text(), title.style).lines.size(), 1u)
          << "day " << day << ": " << title.text();
    }
  }
}

TEST(LineBreaks, ThePowerUpShopAndItsPurchasePanel) {
  Driver d;
  seedPlayer(d, 30, 2);
  openFromMain(d, "btnPowerups");
  EXPECT_THAT(badBreaks(d), testing::IsEmpty());
  for (const char* card : {"card0", "card1", "card2", "card3"}) {
    d.tapWhenReady(std::string(card) + "/btnOffer");
    d.wait(0.5);
    ASSERT_TRUE(d.visible("panelAddPack")) << card;
    EXPECT_THAT(badBreaks(d), testing::IsEmpty()) << card;
    d.tapWhenReady("panelAddPack/body/close");
    d.wait(0.5);
  }
}

class ShopIntroductions : public TaughtLevel {};

// The fruit shop's pages weigh goods in words: "نیم کیلو", "یک کیلو".
TEST_F(ShopIntroductions, BreakEveryPageWhereAReaderExpects) {
  for (const auto& [level, key] : {std::pair{31, keys::isSeenCoreHelpMive},
                                   {1, keys::isSeenCoreHelpHyper1},
                                   {61, keys::isSeenCoreHelpBotiq}}) {
    SCOPED_TRACE(level);
    enter(level, key);
    std::set<int> pages;
    playUntil([&] {
      if (help->running() && !help->midStep() && pages.insert(help->step).second) {
        EXPECT_THAT(badBreaks(d), testing::IsEmpty()) << "step " << help->step;
      }
      return pages.size() > 1 && !help->running();
    });
    EXPECT_GT(pages.size(), 15u);
  }
}

}  // namespace
}  // namespace kolvash
