/*
 * Tests text at three depths: the order and joining of glyphs, the breaking and drawing of lines,
 * and labels in a scene. Line breaking is mostly checked by comparing pixels, where a text wrapped
 * by its box must look exactly like the same text with its breaks written in. The boxes are
 * measured from a piece of the text, so the tests do not depend on the widths of a particular
 * font. Fonts are used directly for single glyphs, and the driver's Typesetter for whole blocks.
 */
#include <gmock/gmock.h>

#include <limits>

#include "drive/driver.h"
#include "engine/label.h"
#include "engine/typesetter.h"
#include "engine/unicode.h"
#include "support/folders.h"

namespace kolvash {
namespace {

class Text : public testing::Test {
protected:
  /// The characters of a right-to-left line as they lie from left to right.
  std::u32string visualOrder(std::u32string_view line) {
    std::u32string order;
    // Begins at an index that no character has, so the first glyph is counted too. Neighbouring
    // glyphs of one character add it only once.
    std::size_t last = line.size();
    for (const ShapedGlyph& glyph : fonts.shapeLine(line, true).glyphs) {
      // Fonts keep glyph 0 for characters they lack.
      EXPECT_NE(glyph.index, 0u) << "an empty box";
      if (std::exchange(last, glyph.character) != glyph.character) order += line[glyph.character];
    }
    return order;
  }
  // One letter may be drawn with several glyphs, so the result is a list rather than a single
  // index.
  std::vector<unsigned> glyphsOf(std::u32string_view line, std::size_t character) {
    std::vector<unsigned> indexes;
    for (const ShapedGlyph& glyph : fonts.shapeLine(line, true).glyphs) {
      if (glyph.character == character) indexes.push_back(glyph.index);
    }
    return indexes;
  }
  std::vector<std::uint32_t> pixels(std::string_view text, const TextStyle& style = {}) {
    return typesetter.render(text, style, 1).bitmap.pixels;
  }

  Driver driver;
  Fonts fonts{bundledAssetDir() + "/fonts"};
  Typesetter& typesetter = driver.game().service<Typesetter>();
};

TEST_F(Text, WordsRunRightToLeftButNumbersTimesAndLatinDoNot) {
  // The expected text is spelled as it lies on the page from left to right: Persian words appear
  // reversed, while the number, the Latin word and the time keep their own order.
  EXPECT_EQ(toUtf8(visualOrder(U"گچ ۱۲۰ پژ Shop و ۰۹:۴۵")), toUtf8(U"۰۹:۴۵ و Shop ژپ ۱۲۰ چگ"));
}

TEST_F(Text, LettersJoinExceptAcrossAHalfSpace) {
  // Before another letter the yeh takes a joining form, at the end of a word its final one.
  EXPECT_NE(glyphsOf(U"میرود", 1), glyphsOf(U"می", 1));
  // After a half space the final form has to be there, though other glyphs may count towards the
  // same character.
  EXPECT_THAT(glyphsOf(U"می\u200cرود", 1), testing::IsSupersetOf(glyphsOf(U"می", 1)));
}

TEST_F(Text, CentredLinesAreEvenSoThatNoWordIsLeftAlone) {
  // The box holds three words and a little slack. Filling lines greedily would give three and one;
  // centred text must come out as two and two.
  const TextStyle roomForThree{.box = {typesetter.measure("سیب سیب سیب", {}).x + 5, 0}};
  EXPECT_EQ(pixels("سیب سیب سیب سیب", roomForThree), pixels("سیب سیب\nسیب سیب", roomForThree));
}

TEST_F(Text, LinesAreBrokenBeforeTheyAreReordered) {
  const TextStyle narrow{.box = {typesetter.measure("سیب کیوی", {}).x + 5, 0}, .align = Align::Right};
  // Reordering first would put the last word on the upper line, which is what the next check rules
  // out.
  EXPECT_TRUE(pixels("سیب کیوی انار", narrow) == pixels("سیب کیوی\nانار", narrow));
  EXPECT_FALSE(pixels("سیب کیوی انار", narrow) == pixels("انار\nسیب کیوی", narrow));
}

TEST_F(Text, ANumberKeepsTheWordAfterItAndANoBreakSpaceHolds) {
  struct Case {
    const char* text;
    const char* roomFor;
    const char* lines;
  };
  // In the first three cases the number, or the first half of the bound pair, would still fit on
  // the first line, as the box is measured to include it. It moves down nonetheless, to stay with
  // what follows. The last case shows that a break written in the text wins over this rule.
  for (const auto& [text, roomFor, lines] :
       {Case{"فروشگاه بزرگ ۲ ثانیه", "فروشگاه بزرگ ۲", "فروشگاه بزرگ\n۲ ثانیه"},
        Case{"فروشگاه بزرگ 12:30 ساعت", "فروشگاه بزرگ 12:30", "فروشگاه بزرگ\n12:30 ساعت"},
        Case{"فروشگاه بزرگ دو\u00a0برابر", "فروشگاه بزرگ دو", "فروشگاه بزرگ\nدو\u00a0برابر"},
        Case{"فروشگاه بزرگ ۲\nثانیه", "فروشگاه بزرگ ۲", "فروشگاه بزرگ ۲\nثانیه"}}) {
    // Kept to one edge, so that the lines are not evened out.
    const TextStyle narrow{.box = {typesetter.measure(roomFor, {}).x + 5, 0}, .align = Align::Right};
    EXPECT_TRUE(pixels(text, narrow) == pixels(lines, narrow)) << text;
  }
  // Compared without a box, so that only the drawing of the space matters.
  EXPECT_TRUE(pixels("دو\u00a0برابر") == pixels("دو برابر")) << "a no-break space is drawn as a space";
}

TEST_F(Text, NoLineBeginsWithRaNorEndsWithEachOrANumberWord) {
  struct Case {
    const char* text;
    const char* roomFor;
    const char* lines;
  };
  // The ties can form chains. In the case of "هر بیست دقیقه" the first word holds the number and
  // the number holds the noun, so three words go down together. With "۲ مرحله را ببر" the number
  // holds its noun and the noun holds the mark.
  for (const auto& [text, roomFor, lines] : {
           Case{"فروشگاه بزرگ شماره‌اش را بگیر",
                "فروشگاه بزرگ شماره‌اش",
                "فروشگاه بزرگ\nشماره‌اش را بگیر"},
           {"فروشگاه بزرگ کد را، بگیر", "فروشگاه بزرگ کد", "فروشگاه بزرگ\nکد را، بگیر"},
           {"فروشگاه بزرگ هر مشتری", "فروشگاه بزرگ هر", "فروشگاه بزرگ\nهر مشتری"},
           {"فروشگاه بزرگ یک کیلو", "فروشگاه بزرگ یک", "فروشگاه بزرگ\nیک کیلو"},
           {"فروشگاه بزرگ نیم کیلو", "فروشگاه بزرگ نیم", "فروشگاه بزرگ\nنیم کیلو"},
           {"فروشگاه بزرگ هر بیست دقیقه", "فروشگاه بزرگ هر بیست", "فروشگاه بزرگ\nهر بیست دقیقه"},
           {"فروشگاه بزرگ ۲ مرحله را ببر", "فروشگاه بزرگ ۲ مرحله", "فروشگاه بزرگ\n۲ مرحله را ببر"},
           // Words that only look alike, and a break that the text asks for, are left as they are.
           {"فروشگاه بزرگ شماره‌اش راه", "فروشگاه بزرگ شماره‌اش",
            "فروشگاه بزرگ شماره‌اش\nراه"},
           {"فروشگاه بزرگ یکی کیلو", "فروشگاه بزرگ یکی", "فروشگاه بزرگ یکی\nکیلو"},
           {"فروشگاه بزرگ هر\nمشتری", "فروشگاه بزرگ هر", "فروشگاه بزرگ هر\nمشتری"},
           {"را بگیر", "را", "را\nبگیر"},
       }) {
    // The slack of 5 lets the measured piece fit for certain, so a break before its end comes from
    // the rule and not from want of room.
    const TextStyle narrow{.box = {typesetter.measure(roomFor, {}).x + 5, 0}, .align = Align::Right};
    EXPECT_TRUE(pixels(text, narrow) == pixels(lines, narrow)) << text;
  }
}

TEST_F(Text, ACompoundVerbAPrepositionAnEzafeAndAHighlightedTermStayWithTheirWord) {
  struct Case {
    const char* text;
    const char* roomFor;
    const char* lines;
  };
  // The box usually has room for the first word of a pair, which must still go down with the
  // second. Punctuation after the verb does not loosen the tie, but a full stop between the two
  // words does, as the look-alikes show.
  for (const auto& [text, roomFor, lines] : {
           Case{"فروشگاه بزرگ تمام کن؛", "فروشگاه بزرگ تمام", "فروشگاه بزرگ\nتمام کن؛"},
           {"فروشگاه بزرگ نگه داشته‌ایم", "فروشگاه بزرگ نگه",
            "فروشگاه بزرگ\nنگه داشته‌ایم"},
           {"فروشگاه بزرگ پر می‌کنند", "فروشگاه بزرگ پر",
            "فروشگاه بزرگ\nپر می‌کنند"},
           {"فروشگاه بزرگ کار می‌کند…", "فروشگاه بزرگ کار",
            "فروشگاه بزرگ\nکار می‌کند…"},
           {"فروشگاه بزرگ پاک نکردیم", "فروشگاه بزرگ پاک", "فروشگاه بزرگ\nپاک نکردیم"},
           // An auxiliary stays with its participle, and a participle that is a light verb with both.
           {"فروشگاه بزرگ نگه داشته بودیم", "فروشگاه بزرگ نگه داشته", "فروشگاه بزرگ\nنگه داشته بودیم"},
           {"فروشگاه بزرگ خوابیده بود.", "فروشگاه بزرگ خوابیده", "فروشگاه بزرگ\nخوابیده بود."},
           {"فروشگاه بزرگ رسیده است", "فروشگاه بزرگ رسیده", "فروشگاه بزرگ\nرسیده است"},
           {"فروشگاه بزرگ نوشته باشد", "فروشگاه بزرگ نوشته", "فروشگاه بزرگ\nنوشته باشد"},
           {"فروشگاه بزرگ سر بزن.", "فروشگاه بزرگ سر", "فروشگاه بزرگ\nسر بزن."},
           {"فروشگاه بزرگ کوتاه بیاید", "فروشگاه بزرگ کوتاه", "فروشگاه بزرگ\nکوتاه بیاید"},
           {"فروشگاه بزرگ از یخچال", "فروشگاه بزرگ از", "فروشگاه بزرگ\nاز یخچال"},
           {"فروشگاه بزرگ روی بخش", "فروشگاه بزرگ روی", "فروشگاه بزرگ\nروی بخش"},
           {"فروشگاه بزرگ نسخهٔ سالمی", "فروشگاه بزرگ نسخهٔ", "فروشگاه بزرگ\nنسخهٔ سالمی"},
           {"فروشگاه بزرگ <color=red>سیب سرخ</color>", "فروشگاه بزرگ سیب",
            "فروشگاه بزرگ\n<color=red>سیب سرخ</color>"},
           // Words that only look alike: a verb after its object's mark or a stop, a woman, a word without
           // the mark.
           {"فروشگاه بزرگ شماره را بگیر", "فروشگاه بزرگ شماره را", "فروشگاه بزرگ شماره را\nبگیر"},
           {"فروشگاه بزرگ مشتری زن", "فروشگاه بزرگ مشتری", "فروشگاه بزرگ مشتری\nزن"},
           {"فروشگاه بزرگ خانه سالمی", "فروشگاه بزرگ خانه", "فروشگاه بزرگ خانه\nسالمی"},
           {"فروشگاه بزرگ تمام. کن", "فروشگاه بزرگ تمام.", "فروشگاه بزرگ تمام.\nکن"},
           {"فروشگاه بزرگ رسیده. است", "فروشگاه بزرگ رسیده.", "فروشگاه بزرگ رسیده.\nاست"},
           // What no line can hold still breaks, between its words.
           {"تمام کن", "تمام", "تمام\nکن"},
           {"<color=red>سیب سرخ و زرد</color>", "سیب سرخ", "<color=red>سیب سرخ\nو زرد</color>"},
       }) {
    // Colour tags are read here, so they take no room and the measured pieces are written without
    // them.
    const TextStyle narrow{
        .box = {typesetter.measure(roomFor, {}).x + 5, 0}, .align = Align::Right, .colorSpans = true};
    EXPECT_TRUE(pixels(text, narrow) == pixels(lines, narrow)) << text;
  }
}

TEST_F(Text, ShrinksToFitItsBoxButNotBelowItsLeastSize) {
  const Vec2 natural = typesetter.measure("فروشگاه", {.size = 40});
  const auto widthIn = [&](float share) {
    // The box is 99 high, so the width decides. A share of 0.76 allows a size of 30.4, and 30 of
    // 40 gives the expected 0.75. A share of 0.1 would need size 4, but the least is 20, so the
    // text stays at half its width and sticks out of the box.
    return typesetter.measure("فروشگاه", {.size = 40, .box = {natural.x * share, 99}, .minSize = 20}).x /
           natural.x;
  };
  EXPECT_NEAR(widthIn(0.76f), 0.75, 0.01);
  EXPECT_NEAR(widthIn(0.1f), 0.5, 0.01);
}

TEST_F(Text, AWordTooWideForItsBoxCanBeBroken) {
  const std::string word(90, 'w');
  const Vec2 whole = typesetter.measure(word, {.size = 20});
  // Ninety equal letters without a space: 0.4 of the width holds 36 of them, which gives lines of
  // 36, 36 and 18 and so three times the height.
  const Vec2 broken = typesetter.measure(word, {.size = 20, .box = {whole.x * 0.4f, 0}, .breaksWords = true});
  EXPECT_LE(broken.x, whole.x * 0.4f);
  EXPECT_FLOAT_EQ(broken.y, 3 * whole.y);
}

// The Arabic forms of the two letters are separate characters, and texts typed on an Arabic
// keyboard contain them.
TEST_F(Text, ArabicYehAndKafAreDrawnPersian) { EXPECT_TRUE(pixels("يك علي") == pixels("یک علی")); }

TEST_F(Text, PlainDigitsCanBeDrawnPersian) {
  // Without the style's flag the digits stay Latin; the replacement is asked for, not automatic.
  EXPECT_FALSE(pixels("در 12 ثانیه") == pixels("در ۱۲ ثانیه"));
  EXPECT_TRUE(pixels("در 12 ثانیه", {.persianDigits = true}) == pixels("در ۱۲ ثانیه"));
}

// The text engine draws digits as the text writes them: only where an amount is written are they grouped.
TEST_F(Text, DigitsAreDrawnInARowAsTheTextWritesThem) {
  const TextStyle persian{.persianDigits = true};
  // Codes and phone numbers must stay in one row, while a separator already in the text is kept.
  // The last case has no style flag and keeps its Latin digits.
  const struct {
    const char* text;
    TextStyle style;
    const char* drawn;
  } cases[] = {
      {"کد پیگیری ۴۸۳۷۲۶۱، پشتیبانی ۰۲۱۸۸۷۷۶۶۵۵", {}, "کد پیگیری ۴۸۳۷۲۶۱، پشتیبانی ۰۲۱۸۸۷۷۶۶۵۵"},
      {"09123456789", persian, "۰۹۱۲۳۴۵۶۷۸۹"},
      {"0/20000", persian, "۰/۲۰۰۰۰"},
      {"2000", persian, "۲۰۰۰"},
      {"۲۰٬۰۰۰ سکه", {}, "۲۰٬۰۰۰ سکه"},
      {"۳٫۱۴۱۵۹", {}, "۳٫۱۴۱۵۹"},
      {"23456", {}, "23456"},
  };
  for (const auto& [text, style, drawn] : cases) {
    // Comparing the line texts also proves that nothing was broken, as exactly one line is
    // expected.
    EXPECT_THAT(typesetter.lines(text, style).lines, testing::ElementsAre(drawn)) << text;
  }
}

TEST_F(Text, AnAmountIsWrittenInGroupsOfThreeFromFiveDigitsOn) {
  // Grouping begins at 10000 and the sign is not counted as a digit, so -1234 stays whole. The
  // least long long has no positive counterpart, so code that simply negates the value would
  // overflow on it.
  const std::pair<long long, const char*> amounts[] = {
      {0, "۰"},
      {2000, "۲۰۰۰"},
      {9999, "۹۹۹۹"},
      {23456, "۲۳٬۴۵۶"},
      {123456, "۱۲۳٬۴۵۶"},
      {1234567, "۱٬۲۳۴٬۵۶۷"},
      {-12345, "-۱۲٬۳۴۵"},
      {-1234, "-۱۲۳۴"},
      {std::numeric_limits<long long>::min(), "-۹٬۲۲۳٬۳۷۲٬۰۳۶٬۸۵۴٬۷۷۵٬۸۰۸"},
  };
  for (const auto& [value, written] : amounts) EXPECT_EQ(amount(value), written) << value;
  // The separator leaves the figure in the order of its digits.
  EXPECT_EQ(toUtf8(visualOrder(U"سکه ۲۳٬۴۵۶")), toUtf8(U"۲۳٬۴۵۶ هکس"));
}

TEST_F(Text, ColourTagsCountOnlyWhereTheyAreAskedFor) {
  const std::string tagged = "<color=#ff0000>سرخ</color>";
  // shape() turns plain digits Persian, so this also checks that it leaves the digits of the
  // colour in the tag alone.
  EXPECT_TRUE(pixels(shape(tagged), {.colorSpans = true}) == pixels("سرخ", {.color = Color::hex(0xff0000)}));
  // Without the flag a tag is drawn as it stands. With it, the same picture needs the opening
  // bracket escaped.
  EXPECT_TRUE(pixels(tagged) == pixels("&lt;color=#ff0000>سرخ&lt;/color>", {.colorSpans = true}));
}

TEST_F(Text, AMissingGlyphIsAFaultUnlessTheTextIsForeign) {
  Label& label = *driver.open([](Object& root) { addLabel(root, "title", ""); }).getInChildren<Label>();
  // The fault comes from setText itself and begins with the name of the label's object, so a
  // missing character can be traced to its place.
  EXPECT_THAT([&] { label.setText("猫"); }, testing::ThrowsMessage<Fault>(testing::StartsWith("title: ")));
  label.foreign = true;
  // Foreign text may hold anything: a character without a glyph, bytes that are not valid UTF-8
  // and a word of 100,000 letters. Drawing has to cope with them all.
  label.setText("猫\xff\xc3" + std::string(100'000, 'w'));
  EXPECT_NO_THROW(driver.game().draw());
}

TEST_F(Text, ALabelIsSetAgainOnlyWhenItChanges) {
  Label& label = *driver.open([](Object& root) { addLabel(root, "coins", "۸۰۰"); }).getInChildren<Label>();
  const auto textureFor = [&](const char* text) {
    label.setText(text);
    // The texture's id stands for the typesetting work: the same id means that the old picture was
    // used again.
    return driver.game().stage().paint().at(0).texture;
  };
  const TextureId first = textureFor("۸۰۰");
  // Setting an equal text must not count as a change.
  EXPECT_EQ(textureFor("۸۰۰"), first);
  EXPECT_NE(textureFor("۹۰۰"), first);
}

// The vowel marks vanish and 12 becomes Persian, but the Latin letter is kept.
TEST(Shaper, TurnsDigitsPersianAndDropsDiacritics) { EXPECT_EQ(shape("مَرحلهِ 12 x"), "مرحله ۱۲ x"); }

}  // namespace
}  // namespace kolvash
