// A save file damaged between two launches of the real game.
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/unicode.h"
#include "platform/desktop/database.h"
#include "shell/keys.h"
#include "support/folders.h"

namespace kolvash {
namespace {

/// Flips one bit inside the sealed value of `key`, as a failing disk might.
void damageValue(const std::string& folder, const std::string& key) {
  Database database(folder + "/saves.db");
  std::string sealed = database.run("SELECT value FROM progress WHERE key = ?1", key).at(0)[0];
  sealed[sealed.size() - 17] ^= 2;
  database.run("REPLACE INTO progress VALUES (?1, ?2)", key, sealed);
}

/// Launches the game on the folder and waits for the main scene.
struct Launch {
  explicit Launch(const std::string& folder) : d({.dataDir = folder}) {
    d.start();
    d.waitUntil([&] { return d.scene() == "Main"; }, 5);
    d.wait(1);
  }
  ~Launch() { d.game().platform().saves->commit(); }
  /// The message panel shows the text of `kind`.
  bool told(std::string_view kind = "") {
    return d.visible("panelMessage") && d.text("panelMessage/body/title") == "ذخیرهٔ بازی" &&
           (kind.empty() || d.text("panelMessage/body/text") == shape(d.game().text(kind)));
  }

  Driver d;
};

TEST(DamagedSave, OneDamagedValueComesFromTheLastGoodCopyAndThePlayerIsTold) {
  const std::pair<std::string, int> cases[] = {{std::string(keys::coin), 4321},
                                               {std::string(keys::gem), 77},
                                               {std::string(keys::maxLevel), 20},
                                               {keys::starsLevel(12), 2}};
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key);
    TemporaryFolder folder;
    {
      Launch first(folder.path());
      first.d.store().setInt(key, value);
    }
    // This launch takes the copy.
    EXPECT_FALSE(Launch(folder.path()).told());
    damageValue(folder.path(), key);
    {
      Launch damaged(folder.path());
      EXPECT_EQ(damaged.d.store().getInt(key), value);
      EXPECT_TRUE(damaged.told("main.savesFromCopy"));
      damaged.d.tap("panelMessage/body/ok");
      damaged.d.load("Main");
      EXPECT_FALSE(damaged.told()) << "once a launch";
    }
    {
      Launch next(folder.path());
      EXPECT_EQ(next.d.store().getInt(key), value);
      EXPECT_FALSE(next.told());
    }
    // The copy that the last launch took has the value too.
    damageValue(folder.path(), key);
    EXPECT_EQ(Launch(folder.path()).d.store().getInt(key), value);
  }
}

TEST(DamagedSave, ThePlayerIsToldWhenNothingCouldBeRecovered) {
  TemporaryFolder folder;
  {
    Launch first(folder.path());
    first.d.store().setInt(keys::maxLevel, 20);
  }
  for (const char* file : {"saves.db", "saves.db.good"}) writeContents(folder.file(file), "rubbish");
  Launch lost(folder.path());
  EXPECT_EQ(lost.d.store().getInt(keys::maxLevel), 1);
  EXPECT_TRUE(lost.told("main.savesAllLost"));
  EXPECT_EQ(contentsOf(folder.file("saves.db.unreadable-1")), "rubbish");
}

}  // namespace
}  // namespace kolvash
