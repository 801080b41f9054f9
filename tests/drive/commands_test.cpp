/*
 * Feeds scripts of text commands to the driver and checks the JSON answers, one run at a time. The
 * scene is a small till with one button that earns coins and one that fails, so the tests need
 * none of the game's own scenes.
 */
#include "drive/commands.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/button.h"
#include "engine/label.h"
#include "support/folders.h"

namespace kolvash {
namespace {

using testing::HasSubstr;

void buildTill(Object& root) {
  Game& game = root.game();
  Object& till = root.addChild("till");
  addLabel(till, "title", "صندوق");
  till.addChild("btnSell", {100, 50}).add<Button>(Vec2{80, 80}, [&game] {
    game.store().addInt("coin", 10);
    game.analytics().designEvent("sold");
  });
  till.addChild("btnBroken", {-100, 50}).add<Button>(Vec2{80, 80}, [&game] {
    // No such sprite exists, so a tap here raises a fault inside the game.
    game.sprite("no/such/sprite");
  });
}

class Commands : public testing::Test {
protected:
  /// The answers of one run of the driver.
  std::string run(const std::string& script) {
    // Each run has a new driver on the same folder, so what one run leaves for the next has gone
    // through the save file.
    Driver driver({.dataDir = folder.path(), .scenes = {{0, "Splash", buildTill}}});
    std::istringstream in(script);
    std::ostringstream out;
    sound = runCommands(driver, in, out);
    return out.str();
  }

  TemporaryFolder folder;
  bool sound = false;
};

TEST_F(Commands, PlayTheGameAndLeaveItsProgressInTheSaveFile) {
  const std::string answers =
      run("set coin 5\nstart\nlook\ntap 100 50\ntap till/btnSell\noutbox\noutbox\nshot " +
          folder.file("till.png"));
  EXPECT_THAT(answers, HasSubstr(R"({"path":"till/btnSell","x":100.0,"y":50.0}])"));
  EXPECT_THAT(answers, HasSubstr(R"("texts":[{"path":"till/title","text":"صندوق"}])"));
  // Reading the outbox empties it, so the second answer has no events.
  EXPECT_THAT(answers, testing::ContainsRegex(R"("events":\["sold","sold"\].*"events":\[\])"));
  EXPECT_THAT(contentsOf(folder.file("till.png")), testing::StartsWith("\x89PNG"));
  // 5 set at first and two sales of 10 make 25; a key that was never set is null, not 0.
  EXPECT_EQ(run("get coin\nget gem"), "{\"ok\":true,\"value\":25}\n{\"ok\":true,\"value\":null}\n");
  // The tap after quitting is refused and earns nothing, so only the last one takes the 25 to 35.
  EXPECT_THAT(run("start\nquit\ntap till/btnSell\nstart\ntap till/btnSell\nget coin"),
              testing::ContainsRegex(R"("seconds":0\.01.*"error":"start the game first".*"value":35)"));
}

TEST_F(Commands, AMistakeIsAnsweredButAFaultEndsTheRun) {
  // Among them are 2 to the power of 32, too large for an int, and the 30th of February.
  for (const char* mistake :
       {"dance", "tap 5", "tap Sell", "wait -1", "load Nowhere", "set coin 4294967296", "set coin [",
        "clock 2025,2,30,0,0,0", "type hello", "shot /no/such/folder.png"}) {
    EXPECT_THAT(run(std::string("start\n") + mistake), HasSubstr(R"({"ok":false,"error":)")) << mistake;
    EXPECT_TRUE(sound) << mistake;
  }
  const std::string answers = run("start\ntap btnBroken\nget coin");
  EXPECT_FALSE(sound);
  EXPECT_THAT(answers, HasSubstr(R"("error":"till/btnBroken: )"));
  // The run stopped at the fault, so the question about the coins got no answer.
  EXPECT_THAT(answers, testing::Not(HasSubstr("value")));
}

}  // namespace
}  // namespace kolvash
