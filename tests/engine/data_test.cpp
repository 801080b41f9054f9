// The checks that every data file passes when it is read.
#include "engine/data.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "support/folders.h"

namespace kolvash {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The bad spellings share one shape: a heh, a half space and a yeh that ends the word, whether a
// space, a comma or an asterisk follows. The good ones either use the mark over the heh or have
// more letters after the half space, so a check that merely looked for heh, half space and yeh
// would wrongly refuse the indefinite forms.
TEST(Spelling, TheEzafeAfterASilentHehIsWrittenWithItsMarkAlone) {
  struct Case {
    const char* text;
    bool good;
  };
  for (const auto& [text, good] : {
           Case{"ذخیرهٔ بازی", true},
           {"نسخه‌ای که نگه داشتیم", true},  // the indefinite
           {"خانه‌ها و مغازه‌هایت", true},
           {"می‌دهی و می‌گیری", true},
           {"چیپس‌ها درجه‌یک شوند", true},  // a compound
           {"جای خانه‌یی گرم", true},             // the indefinite of older books
           {"ذخیره‌ی بازی", false},
           {"از نسخه‌ی", false},
           {"کیسهٔ میوه و جعبه‌ی سبزی", false},
           {"جعبه‌ی، سبد", false},
           {"*جعبه‌ی* میوه", false},
       }) {
    SCOPED_TRACE(text);
    // The inner list stays an array because its first element is a plain string, while the pair in
    // double braces becomes an object. The text therefore lies at /list/1/deep, which the expected
    // message must name.
    const nlohmann::json file = {{"list", {"سلام", {{"deep", text}}}}};
    if (good) {
      EXPECT_NO_THROW(checkSpelling({file, "texts/some.json: "}));
    } else {
      EXPECT_THAT(
          [&] {
            checkSpelling({file, "texts/some.json: "});
          },
          ThrowsMessage<Fault>(HasSubstr("texts/some.json: /list/1/deep writes the ezafe")));
    }
  }
}

TEST(Spelling, EveryShippedDataFileIsCheckedAndPasses) {
  Driver d;
  const std::filesystem::path data = bundledAssetDir() + "/data";
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    EXPECT_NO_THROW(d.game().data(std::filesystem::relative(entry.path(), data).string()));
    ++files;
  }
  // An empty folder would pass the loop without a single check, so the count has to show that
  // files were really read.
  EXPECT_GT(files, 20);
}

}  // namespace
}  // namespace kolvash
