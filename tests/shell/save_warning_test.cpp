// Saves that can't be written for a while, through the real store of the real game.
#include <sys/resource.h>

#include <gmock/gmock.h>

#include <csignal>

#include "drive/driver.h"
#include "shell/keys.h"
#include "shell/scene_ids.h"
#include "support/folders.h"

namespace kolvash {
namespace {

/// While it lives, no file of this process can grow, as on a full disk.
class FullDisk {
public:
  FullDisk() : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit full = before_;
    full.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
  }

private:
  void (*signal_)(int);
  rlimit before_{};
};

TEST(FullDisk, IsToldOnceAMinuteAndOnceMoreOnQuittingAndTheNextSaveTakesEverything) {
  const TemporaryFolder folder;
  {
    Driver d({.dataDir = folder.path()});
    d.start();
    d.waitUntil([&] { return d.scene() == "Main"; }, 5);
    d.store().setInt(keys::starsLevel(1), 3);
    d.wait(1.5);
    const auto warned = [&] { return d.visible("saveWarning/banner"); };
    ASSERT_FALSE(warned());

    int showings = 0;
    bool toldInWords = false, toldAtQuit = false;
    {
      const FullDisk full;
      d.store().setInt(keys::coin, 4321);
      for (int frame = 0; frame < 100 * framesPerSecond; ++frame) {
        // A new scene doesn't bring the warning back sooner.
        if (frame == 30 * framesPerSecond) d.load(scenes::preLevel[0].name);
        if (frame == 40 * framesPerSecond) d.store().setInt(keys::gem, 99);
        const bool before = warned();
        d.frames();
        if (!before && warned()) {
          ++showings;
          toldInWords = d.text("saveWarning/banner") == d.game().text("main.savesFailing");
        }
      }
      const bool quietBeforeTheQuit = !warned();
      d.game().quit();
      d.frames();
      toldAtQuit = quietBeforeTheQuit && warned();
    }
    ASSERT_THAT(d.logs(), testing::Contains(testing::HasSubstr("Saving failed")));
    EXPECT_EQ(showings, 2) << "at the first failure and a minute later";
    EXPECT_TRUE(toldInWords);
    EXPECT_TRUE(toldAtQuit);
    d.frames();
    EXPECT_TRUE(d.store().changedKeys().empty()) << "written as soon as there is room";
  }
  Driver again({.dataDir = folder.path()});
  EXPECT_EQ(again.game().platform().saves->repair, SaveRepair::None);
  EXPECT_EQ(again.store().getInt(keys::starsLevel(1)), 3);
  EXPECT_EQ(again.store().getInt(keys::coin), 4321);
  EXPECT_EQ(again.store().getInt(keys::gem), 99);
}

}  // namespace
}  // namespace kolvash
