/*
 * Writes far more events than fit and checks that the file and its predecessor, read oldest first,
 * together stay within twice the bound and still end with the latest events.
 */
#include "platform/desktop/analytics_file.h"

#include <gmock/gmock.h>

#include "support/folders.h"

namespace kolvash {
namespace {

TEST(AnalyticsFile, KeepsTheNewestEventsWithinItsBound) {
  const TemporaryFolder folder;
  AnalyticsFile analytics(folder.file("events"), 1000);
  for (int i = 0; i < 200; ++i) analytics.designEvent("step" + std::to_string(i));
  analytics.progressionEvent(Analytics::Progression::Fail, "Lvl 3", 800);

  const std::string kept = contentsOf(folder.file("events.old")) + contentsOf(folder.file("events"));
  EXPECT_LE(kept.size(), 2000u);
  EXPECT_THAT(kept, testing::ContainsRegex(R"("step199".*"Lvl 3","kind":"fail","score":800)"));
}

}  // namespace
}  // namespace kolvash
