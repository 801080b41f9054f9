/*
 * Checks the on-screen console, the log files behind it, and what the push messages leave in the
 * log. The console tests send messages through the game's log or Dbg::Trace, then compare the
 * console's text with the files in the data folder. The push tests set the outcome of each call on
 * a local service first, open a scene with the manager, and read the log afterwards.
 */
#include <filesystem>

#include "online/dbg.h"
#include "online/log_manager.h"
#include "online/online_support.h"
#include "online/push_message_manager.h"
#include "scenes/online/online.h"

namespace kolvash {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Puts a button over the whole stage beneath the console, so tapsBelow shows which taps the
// console lets through.
class Console : public testing::Test {
protected:
  Console() { open(); }
  // Can be called again within a test to change the scene. The console's text carries over and
  // gains a line for the new scene.
  void open() {
    driver.open([this](Object& root) {
      root.addChild("below").add<Button>(stageSize, [this] { ++tapsBelow; });
      buildDiagnostics(root);
      root.getInChildren<Dbg>()->LogFile = file("opened.txt");
    });
  }
  std::string file(const char* name) { return driver.game().platform().dataDir + "/" + name; }
  const std::string& text() { return driver.game().service<ConsoleLog>().log(); }

  Driver driver{{.console = true}};
  int tapsBelow = 0;
};

TEST_F(Console, ColoursAndFilesEachMessageAndShowsItsTagsAsText) {
  driver.game().log("careful", LogLevel::Warning);
  EXPECT_LT(driver.find<Image>("Log Button").color.b, 0.1f);
  open();
  driver.game().log("</color><color=green>all is well", LogLevel::Error);
  const std::string sceneLine = "<color=white>Log=>(Scene:OwnScene)</color>\n";
  // Only the console's text has its "<" escaped, so that a message can't colour the lines after
  // it. The file below keeps the message as it was given.
  EXPECT_EQ(text(), sceneLine + "<color=yellow>- careful</color>\n" + sceneLine +
                        "<color=red>- &lt;/color>&lt;color=green>all is well</color>\n");
  EXPECT_EQ(contentsOf(file("Log.txt")), "Warning->careful\nError-></color><color=green>all is well\n");
}

TEST_F(Console, StartsOverPastTenThousandCharacters) {
  const std::size_t tags = std::string("<color=green>- </color>\n").size();
  // Fills the text to exactly 10,000 characters, counting the markup round the message. That isn't
  // past the limit, so "kept" is still added, and the next message clears the text and is lost
  // with it.
  driver.game().log(std::string(10'000 - text().size() - tags, 'x'));
  driver.game().log("kept");
  EXPECT_THAT(text(), HasSubstr("kept"));
  driver.game().log("dropped");
  EXPECT_EQ(text(), "<color=white>Log:</color>\n");
}

TEST_F(Console, TakesTapsOnlyWhileLocked) {
  const auto consoleTargets = [&] {
    std::vector<std::string> names;
    for (const TapTarget& target : driver.targets()) {
      if (target.object->path().starts_with("console")) names.push_back(target.object->name);
    }
    return names;
  };
  EXPECT_THAT(consoleTargets(), ElementsAre("Log Button"));
  driver.tap("Log Button");
  EXPECT_TRUE(driver.shows("Scene:OwnScene"));
  EXPECT_THAT(consoleTargets(), testing::UnorderedElementsAre("Log Button", "Lock Button", "Clear Button"));
  // Tapped once before the lock and once after it, and only the first reaches the button below,
  // which gives the count of 1.
  driver.tap(Vec2{});
  driver.tap("Lock Button");
  driver.tap(Vec2{});
  EXPECT_EQ(tapsBelow, 1);
  driver.tap("Slider zoom");
  EXPECT_EQ(driver.find<LogManager>().fontSize, 21);
  driver.tap("Clear Button");
  driver.frames();
  EXPECT_FALSE(driver.shows("Scene:OwnScene"));

  // Closing the console also releases the lock. Once reopened it offers "Lock" again and lets the
  // next tap through.
  driver.tap("Log Button");
  EXPECT_THAT(consoleTargets(), ElementsAre("Log Button"));
  driver.tap("Log Button");
  EXPECT_EQ(driver.text("Lock Button"), "Lock");
  driver.tap(Vec2{});
  EXPECT_EQ(tapsBelow, 2);
}

TEST_F(Console, AFileThatCannotBeWrittenIsReportedOnce) {
  // A folder of the same name makes the file impossible to open for writing.
  std::filesystem::create_directory(file("Log.txt"));
  driver.game().log("one");
  driver.game().log("two");
  EXPECT_THAT(text(), EndsWith("- Can't write Log.txt</color>\n<color=green>- two</color>\n"));
}

TEST_F(Console, TheFileLoggerStampsALineIntoBothFilesAndTheLog) {
  driver.setClock(2025, 3, 10, 9, 5, 7);
  Dbg::Trace(driver.game(), "hello");
  // Minutes and seconds are padded to two digits and the hour isn't.
  EXPECT_EQ(contentsOf(file("accesslog.txt")), "[9:05:07] hello\n");
  EXPECT_EQ(contentsOf(file("opened.txt")), "[9:05:07] hello\n");
  EXPECT_EQ(driver.logs().back(), "[9:05:07] hello");

  // This scene has no Dbg, so the message goes to the log alone and without a stamp.
  driver.open([](Object&) {});
  Dbg::Trace(driver.game(), "alone");
  EXPECT_EQ(driver.logs().back(), "alone");
}

TEST(ConsoleFiles, LieInTheDataFolderForTheirOwnerAloneAndKeepToASize) {
  namespace fs = std::filesystem;
  const TemporaryFolder working;
  const fs::path before = fs::current_path();
  // An empty working folder would reveal a file that was written by a relative path instead of
  // into the data folder.
  fs::current_path(working.path());
  Driver driver{{.console = true}};
  driver.open(buildDiagnostics);
  const std::string data = driver.game().platform().dataDir;
  const std::string line(1000, 'x');
  EXPECT_EQ(fs::status(data + "/log.txt").permissions(), fs::perms::owner_read | fs::perms::owner_write)
      << "made when the logger starts";
  // 600 lines of just over 1000 characters pass 512 KB (524,288 bytes) once but not twice. The
  // last line is therefore in the current file and the very first still in the ".old" one.
  for (int i = 0; i < 600; ++i) Dbg::Trace(driver.game(), line + std::to_string(i));
  // Has to happen before the temporary folder is removed at the end of the test.
  fs::current_path(before);

  EXPECT_TRUE(fs::is_empty(working.path()));
  // The console's file, the file logger's own and the one that it stamps every line into.
  for (const char* name : {"/Log.txt", "/log.txt", "/accesslog.txt"}) {
    const std::string file = data + name;
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << name;
    EXPECT_LE(fs::file_size(file), 512u * 1024) << name;
    EXPECT_THAT(contentsOf(file), EndsWith(line + "599\n")) << name;
    EXPECT_THAT(contentsOf(file + ".old"), HasSubstr(line + "0\n")) << name;
  }
}

class Push : public testing::Test {
protected:
  // Left to each test to call, because the manager acts on the service's outcomes as the scene
  // opens, so they must be set before.
  void open() {
    driver.open([](Object& root) { root.addChild("push").add<PushMessageManager>(); });
  }

  Driver driver;
  // Refers into driver, which therefore has to be declared first.
  LocalPushService& service = static_cast<LocalPushService&>(*driver.game().platform().push);
};

TEST_F(Push, LogsHowItsCallsEndAndEachMessageButNoToken) {
  // An error with a code is logged as "Error." and the code before its text, and one with an empty
  // code as its text alone.
  service.subscription = {PushTask::State::Faulted, {{"InvalidTopic", "no such topic"}, {"", "offline"}}};
  service.permission = {PushTask::State::Canceled};
  open();
  service.deliver({.notification = {{"T", "B", "news"}},
                   .from = "shop",
                   .link = "app://x",
                   .data = {{"b", "1"}, {"a", "2"}}});
  service.deliver({});
  service.deliverToken("secret");
  driver.open([](Object&) {});
  // The manager went with its scene, so this message must not add a line.
  service.deliver({});

  EXPECT_THAT(service.topics, ElementsAre("TestTopic"));
  EXPECT_THAT(driver.logs(),
              ElementsAre("SubscribeAsync encounted an error.", "Error.InvalidTopic: no such topic",
                          "offline", "Push messaging is initialised", "RequestPermissionAsync canceled.",
                          "Received a new message", "title: T", "body: B", "android channel_id: news",
                          "from: shop", "link: app://x", "data:", "  b: 1", "  a: 2",
                          "Received a new message", "Received a registration token"));
}

TEST_F(Push, StopsAtMissingDependencies) {
  service.dependencyCheck.unavailable = "UnavailableDisabled";
  open();
  // Since the check failed, the message isn't logged, and the single line about the dependencies
  // stays the only one.
  service.deliver({});
  EXPECT_THAT(driver.logs(), ElementsAre(EndsWith("UnavailableDisabled")));
}

TEST(PushToken, IsSwitchedFromTheConsoleOfTheMainScene) {
  Player player({.console = true});
  player.launch();
  for (const char* button : {"Log Button", "Lock Button", "Token Button"}) player.press(button);
  EXPECT_FALSE(player.game().platform().push->tokenRegistrationOnInit);
  EXPECT_TRUE(player.shows("tokenRegistrationOnInit is now False"));
}

}  // namespace
}  // namespace kolvash
