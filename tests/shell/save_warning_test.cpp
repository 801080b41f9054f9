// Saves that can't be written for a while, through the real store of the real game.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "drive/driver.h"
#include "engine/image.h"
#include "shell/keys.h"
#include "shell/scene_ids.h"
#include "support/folders.h"
#include "support/full_disk.h"
#include "support/tutorials.h"

namespace kolvash {
namespace {

/// What the warning says: why progress can't be written, and what becomes of it.
std::string warning(Driver& d, const char* cause, const char* outcome = "main.savesRetry") {
  // The cause and the outcome are separate texts joined by one space. By default the outcome says
  // that saving will be tried again.
  return d.game().text(cause) + " " + d.game().text(outcome);
}

TEST(FullDisk, IsToldOnceAMinuteAndOnceMoreOnQuittingAndTheNextSaveTakesEverything) {
  const TemporaryFolder folder;
  {
    // This game lives in an inner block, so it has ended before the second one opens the same
    // folder.
    Driver d({.dataDir = folder.path()});
    d.start();
    d.waitUntil([&] { return d.scene() == "Main"; }, 5);
    d.store().setInt(keys::starsLevel(1), 3);
    // Gives the stars time to be written while there is still room, so the disk fills up under a
    // save that already works.
    d.wait(1.5);
    const auto warned = [&] { return d.visible("saveWarning/banner"); };
    ASSERT_FALSE(warned());

    int showings = 0;
    bool toldInWords = false, toldAtQuit = false;
    {
      // The disk stays full until this object goes at the end of the block, which is why the
      // results are kept in variables outside it.
      const FullDisk full;
      d.store().setInt(keys::coin, 4321);
      // A hundred seconds hold the first warning and the one a minute later, but are too short for
      // a third.
      for (int frame = 0; frame < 100 * framesPerSecond; ++frame) {
        // A new scene doesn't bring the warning back sooner.
        if (frame == 30 * framesPerSecond) d.load(scenes::preLevel[0].name);
        if (frame == 40 * framesPerSecond) d.store().setInt(keys::gem, 99);
        const bool before = warned();
        d.frames();
        // Counts only the frame in which the banner appears, so one that stays up for many frames
        // is a single showing.
        if (!before && warned()) {
          ++showings;
          toldInWords = d.text("saveWarning/banner") == warning(d, "main.savesFailing");
        }
      }
      // A banner left over from the last showing would hide whether quitting brings one, so it has
      // to be gone by now.
      const bool quietBeforeTheQuit = !warned();
      d.game().quit();
      d.frames();
      // There is no later try.
      toldAtQuit = quietBeforeTheQuit && warned() &&
                   d.text("saveWarning/banner") == warning(d, "main.savesFailing", "main.savesLostAtEnd");
    }
    ASSERT_THAT(d.logs(), testing::Contains(testing::HasSubstr("Saving failed")));
    EXPECT_EQ(showings, 2) << "at the first failure and a minute later";
    EXPECT_TRUE(toldInWords);
    EXPECT_TRUE(toldAtQuit);
    // A single frame with room must be enough to write all that was held back.
    d.frames();
    EXPECT_TRUE(d.store().changedKeys().empty()) << "written as soon as there is room";
  }
  Driver again({.dataDir = folder.path()});
  // Nothing had to be mended, so the failed writes did the save no harm.
  EXPECT_EQ(again.game().platform().saves->repair, SaveRepair::None);
  EXPECT_EQ(again.store().getInt(keys::starsLevel(1)), 3);
  EXPECT_EQ(again.store().getInt(keys::coin), 4321);
  EXPECT_EQ(again.store().getInt(keys::gem), 99);
}

TEST(FullDisk, TheQuestionBeforeLeavingSaysNothingIsSavedWhileNothingCanBe) {
  const TemporaryFolder folder;
  Driver d({.dataDir = folder.path()});
  markTutorialsSeen(d.store());
  d.start();
  d.waitUntil([&] { return d.scene() == "Main"; }, 5);
  d.wait(1.5);
  // Opens the exit panel, reads its question and chooses to stay, which leaves the game running so
  // that the question can be asked again later.
  const auto asked = [&] {
    d.tapWhenReady("btnExit");
    d.waitUntil([&] { return d.canTap("panelExit/body/stay"); }, 3);
    std::string question = d.text("panelExit/body/text");
    d.tap("panelExit/body/stay");
    d.wait(1);
    return question;
  };
  EXPECT_EQ(asked(), d.game().text("main.exitQuestion"));
  {
    const FullDisk full;
    d.store().setInt(keys::coin, 4321);
    // The warning text depends on a write that has failed, so the store gets time to try one.
    d.wait(1.5);
    EXPECT_EQ(asked(), d.game().text("main.exitUnsaved"));
  }
  d.wait(1.5);
  EXPECT_EQ(asked(), d.game().text("main.exitQuestion"));
}

/// The warning shows now in the main scene or a later one, over whatever else is drawn, and says why.
bool warnedIn(Driver& d, std::string_view scene, const char* cause = "main.savesFailing") {
  return d.scene() == scene && d.visible("saveWarning/banner") &&
         d.text("saveWarning/banner") == warning(d, cause);
}

TEST(FullDisk, AStartOnAFullDiskPlaysFromWhatIsSavedTellsThePlayerAndLosesNothing) {
  // Leaves a folder with a good save of 4321 coins behind. The game ends when the lambda returns,
  // so the folder can then be damaged.
  const auto play = [](const std::string& folder) {
    Driver d({.dataDir = folder});
    d.start();
    d.waitUntil([&] { return d.scene() == "Main"; }, 5);
    d.store().setInt(keys::coin, 4321);
    d.wait(1);
  };
  struct Case {
    const char* name;
    // Prepares the folder while the disk still has room.
    std::function<void(const std::string& folder)> before;
    /// The coins that the full start finds.
    int coins;
  };
  for (const Case& c : {
           Case{"a save in place", play, 4321},
           {"no save yet", [](const std::string&) {}, 800},
           {"a damaged save and its copy",
            [&](const std::string& folder) {
              play(folder);
              // This start takes the copy.
              Driver({.dataDir = folder}).start();
              // Only the save itself is overwritten; its copy stays good, and the full start must
              // play from that.
              writeContents(folder + "/saves.db", std::string(8192, 'x'));
            },
            4321},
           {"a damaged secret and its copy",
            [&](const std::string& folder) {
              play(folder);
              std::string secret = contentsOf(folder + "/secret");
              // One flipped bit leaves the secret at its length but makes it a wrong one, so the
              // start has to turn to the copy.
              secret[5] ^= 1;
              writeContents(folder + "/secret", secret);
            },
            4321},
       }) {
    SCOPED_TRACE(c.name);
    const TemporaryFolder folder;
    c.before(folder.path());
    {
      // Held in an optional so that the disk can be freed in the middle of the run, with the same
      // game still playing.
      std::optional<FullDisk> full(std::in_place);
      Driver d({.dataDir = folder.path()});
      d.start();
      d.waitUntil([&] { return d.scene() == "Main"; }, 5);
      EXPECT_EQ(d.store().getInt(keys::coin), c.coins);
      d.waitUntil([&] { return warnedIn(d, "Main"); }, 3);
      // Changed while nothing can be written, so the gems exist only in memory until the disk has
      // room. Finding them in the next start proves that they were kept.
      d.store().setInt(keys::gem, 99);
      d.wait(2);
      full.reset();
      d.wait(2);
      EXPECT_TRUE(d.store().changedKeys().empty()) << "written as soon as there is room";
    }
    Driver again({.dataDir = folder.path()});
    EXPECT_EQ(again.game().platform().saves->repair, SaveRepair::None) << "nothing is left to mend";
    EXPECT_EQ(again.store().getInt(keys::coin), c.coins);
    EXPECT_EQ(again.store().getInt(keys::gem), 99);
  }
}

TEST(FullDisk, AWriteThatFailsAsTheSceneChangesIsToldInTheSceneThatFollows) {
  const TemporaryFolder folder;
  Driver d({.dataDir = folder.path()});
  markTutorialsSeen(d.store());
  // Opens level 2, so that choosing it changes the stored level.
  d.store().setInt(keys::maxLevel, 2);
  d.start();
  // Start then writes the level chosen.
  for (const char* step : {"home/btnPlay", "level2"}) d.tapWhenReady(step);
  d.wait(1);
  // The disk fills only now, after earlier writes have landed, so the write that fails is the one
  // made by the start button as the scene changes.
  const FullDisk full;
  d.tapWhenReady("panelLevel/body/btnStart");
  d.waitUntil([&] { return d.scene() != "Main"; }, 5);
  const std::string next = d.scene();
  // Most of its time, and counted from when it could be seen.
  double seen = 0;
  for (int frame = 0; frame < 10 * framesPerSecond; ++frame, d.frames()) {
    // Adds up the time in which the warning shows in the new scene. A banner whose time ran out
    // behind the scene change would fall short of the five seconds asked for.
    if (warnedIn(d, next)) seen += 1.0 / framesPerSecond;
  }
  EXPECT_GT(seen, 5);
}

/// Mounts the child's own file system at its place again, read-only or not, with `options`.
using Remount = std::function<void(bool readOnly, const char* options)>;

/// Runs `body` in a child process whose own small file system, mounted with `options`, lies over `folder`,
/// as a removable disk would. What the child says comes back: empty when all went well, "skip" when the
/// system allows no such file system without rights.
std::string withOwnFileSystem(const std::string& folder, const char* options,
                              const std::function<std::string(const Remount&)>& body) {
  // The child's words come back through this pipe, since the two processes share no memory after
  // the fork.
  int report[2];
  if (pipe(report) != 0) return "no pipe";
  // Read before the fork and the unshare: in a new user namespace without a mapping, getuid and
  // getgid would no longer give these numbers.
  const uid_t user = getuid();
  const gid_t group = getgid();
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    // Ends the child at once, whatever it has to say. It must not return from this function, or it
    // would go on running the test beside its parent.
    const auto say = [&](const std::string& what) {
      if (write(report[1], what.data(), what.size()) < 0) _exit(1);
      _exit(0);
    };
    // The new user namespace gives the child the right to mount, and the new mount namespace keeps
    // its mounts to itself. Systems that forbid this lead to a skip, not a failure.
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) say("skip");
    // The kernel lets a process without rights write gid_map only after setgroups has been denied,
    // so this comes first.
    writeContents("/proc/self/setgroups", "deny");
    writeContents("/proc/self/uid_map", fmt::format("0 {} 1", user));
    writeContents("/proc/self/gid_map", fmt::format("0 {} 1", group));
    // Mounts are made private first, so that nothing mounted from here on spreads to the rest of
    // the system.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("kolvash", folder.c_str(), "tmpfs", 0, options) != 0) {
      say("skip");
    }
    const Remount remount = [&](bool readOnly, const char* again) {
      // Without MS_RDONLY a remount makes the file system writable again, so this one call serves
      // both directions.
      if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), again) != 0) {
        say("can't mount again");
      }
    };
    try {
      say(body(remount));
    } catch (const std::exception& error) {
      // An exception can't cross to the parent process, so its text is sent as the failure.
      say(error.what());
    }
  }
  // The parent must close its own writing end, or the read below would wait forever for an end of
  // file.
  close(report[1]);
  std::string said;
  char buffer[256];
  // A read may bring only part of a longer message, so the parts are joined until the child's end
  // closes.
  for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
  close(report[0]);
  // Collects the ended child, so that no zombie process stays behind for each case.
  waitpid(child, nullptr, 0);
  return said;
}

TEST(UnwritableFolder, PlaysFromWhatIsSavedAndWritesAllOnceItCanBeWritten) {
  using Step = std::function<void(const Remount&, const std::string& data)>;
  const Step readOnly = [](const Remount& remount, const std::string&) { remount(true, nullptr); };
  const Step writable = [](const Remount& remount, const std::string&) { remount(false, nullptr); };
  struct Case {
    const char* name;
    // Options of the first mount. With nr_inodes=1 the root directory uses up the only inode, so
    // no data folder can be made until a remount raises the limit.
    const char* options;
    /// Played on before the folder becomes unwritable, when there is one.
    bool saveFirst;
    // The first step runs before the game starts, the second while it plays.
    Step unwritable, writable;
    /// What the warning gives as the reason.
    const char* cause = "main.savesReadOnly";
    /// A damaged save that must be kept beside once the folder can be written.
    std::optional<std::string> damaged = std::nullopt;
  };
  const std::string damage(8192, 'x');
  for (const Case& c : {
           Case{"a folder that can only be read", "size=4m", true, readOnly, writable},
           {"a fresh, empty folder on a disk that can only be read", "size=4m", false,
            [](const Remount&remount, const std::string&data) {
              // The folder has to be made while the disk can still be written.
              std::filesystem::create_directories(data);
              remount(true, nullptr);
            },
            writable},
           {"no folder on a disk that can only be read", "size=4m", false, readOnly, writable},
           {"a damaged save and its copy on a disk that can only be read", "size=4m", true,
            [&](const Remount&remount, const std::string&data) {
              // This start takes the copy.
              Driver({.dataDir = data}).start();
              writeContents(data + "/saves.db", damage);
              remount(true, nullptr);
            },
            writable, "main.savesReadOnly", damage},
           {"no room for the folder itself", "size=4m,nr_inodes=1", false, [](auto&, auto&) {},
            [](const Remount&remount, const std::string&) { remount(false, "nr_inodes=1000"); },
            "main.savesNoRoom"},
       }) {
    SCOPED_TRACE(c.name);
    const TemporaryFolder folder;
    const std::string said =
        withOwnFileSystem(folder.path(), c.options, [&](const Remount& remount) -> std::string {
          // A folder inside the mount, not the mount itself, so the game has to create it.
          const std::string data = folder.file("data");
          // A new game starts with 800 coins; 4321 can only come from the save made below.
          const int coins = c.saveFirst ? 4321 : 800;
          if (c.saveFirst) {
            Driver d({.dataDir = data});
            d.start();
            d.waitUntil([&] { return d.scene() == "Main"; }, 5);
            d.store().setInt(keys::coin, coins);
            d.wait(1);
          }
          c.unwritable(remount, data);
          {
            Driver d({.dataDir = data});
            d.start();
            d.waitUntil([&] { return d.scene() == "Main"; }, 5);
            // Failures are returned as text, because this runs in the child, where a failed EXPECT
            // would not count in the parent's test.
            if (d.store().getInt(keys::coin) != coins) return "the save isn't played from";
            d.store().setInt(keys::gem, 99);
            d.waitUntil([&] { return warnedIn(d, "Main", c.cause); }, 3);
            c.writable(remount, data);
            d.wait(2);
            if (!d.store().changedKeys().empty()) return "not written once it could be";
          }
          // The start couldn't make these files, so the game must have made them later, once the
          // folder could be written.
          for (const char* file : {"lock", "secret", "saves.db"}) {
            if (!std::filesystem::exists(data + "/" + file))
              return fmt::format("no {} once it could be", file);
          }
          // The damaged bytes must survive unchanged under another name, although the start
          // couldn't move them aside.
          if (c.damaged && contentsOf(data + "/saves.db.unreadable-1") != *c.damaged)
            return "damage not kept";
          Driver again({.dataDir = data});
          if (again.game().platform().saves->repair != SaveRepair::None) return "left to mend";
          if (again.store().getInt(keys::coin) != coins || again.store().getInt(keys::gem) != 99)
            return "lost";
          return "";
        });
    // Skips the whole test, not just this case, since the other cases need the same rights.
    if (said == "skip") GTEST_SKIP() << "this system allows no file system of one's own";
    EXPECT_EQ(said, "");
  }
}

TEST(UnwritableFolder, TheFirstWriteTakesTheCopiesThatTheStartCouldNot) {
  struct Case {
    const char* name;
    const char* options;
    std::function<void(const Remount&, const std::string& data)> unwritable;
    // Options for the remount that ends the trouble; null where the mount only has to become
    // writable.
    const char* writable;
  };
  for (const Case& c : {
           Case{"no folder on a disk that can only be read", "size=4m",
                [](const Remount&remount, const std::string&) { remount(true, nullptr); }, nullptr},
           {"no room for the folder itself", "size=4m,nr_inodes=1", [](auto&, auto&) {}, "nr_inodes=1000"},
       }) {
    SCOPED_TRACE(c.name);
    const TemporaryFolder folder;
    const std::string said =
        withOwnFileSystem(folder.path(), c.options, [&](const Remount& remount) -> std::string {
          const std::string data = folder.file("data");
          c.unwritable(remount, data);
          {
            Driver d({.dataDir = data});
            d.start();
            d.waitUntil([&] { return d.scene() == "Main"; }, 5);
            d.store().setInt(keys::gem, 99);
            remount(false, c.writable);
            // Time for the first write to land, and with it the copies that are normally taken at
            // the start.
            d.wait(2);
            if (!d.store().changedKeys().empty()) return "not written once it could be";
          }
          // A secret lost before the next start gives way to its copy, as after any start.
          std::filesystem::remove(data + "/secret");
          Driver again({.dataDir = data});
          if (again.store().getInt(keys::gem) != 99)
            return fmt::format("the next start finds {} gems", again.store().getInt(keys::gem));
          return "";
        });
    if (said == "skip") GTEST_SKIP() << "this system allows no file system of one's own";
    EXPECT_EQ(said, "");
  }
}

TEST(UnwritableFolder, AGameThatStartedWithoutItsFolderNeverWritesOverASaveThatAnotherMadeMeanwhile) {
  // The second game must hold back in both cases: while the first still has the folder open and
  // after it has let go of it.
  for (const bool firstEnds : {true, false}) {
    SCOPED_TRACE(firstEnds ? "the first has ended" : "the first still plays");
    const TemporaryFolder folder;
    const std::string said =
        withOwnFileSystem(folder.path(), "size=4m,nr_inodes=1", [&](const Remount& remount) -> std::string {
          const std::string data = folder.file("data");
          const auto toMain = [](Driver& d) {
            d.start();
            d.waitUntil([&] { return d.scene() == "Main"; }, 5);
          };
          // Both start and hold their saves in memory, since there is no room even for the folder.
          auto first = std::make_unique<Driver>(DriverOptions{.dataDir = data});
          auto second = std::make_unique<Driver>(DriverOptions{.dataDir = data});
          toMain(*first);
          toMain(*second);
          // From here on both games could write. Only the first is given frames, so its save lands
          // before the second tries.
          remount(false, "nr_inodes=1000");
          first->store().setInt(keys::coin, 5000);
          first->store().setInt(keys::maxLevel, 9);
          first->wait(2);
          if (!first->store().changedKeys().empty()) return "the first game's commits didn't land";
          if (firstEnds) first.reset();

          // The second did nothing, and goes on trying to commit its fresh save.
          std::string failures;
          bool told = false;
          // Stops early once the second game quits; fifteen seconds are the most it gets.
          for (int frame = 0; frame < 15 * framesPerSecond && !second->game().quitting(); ++frame) {
            second->frames();
            // Remembers a single sighting, as the banner needn't still show when the loop ends.
            told = told || (second->visible("saveWarning/banner") &&
                            second->text("saveWarning/banner") == second->game().text("main.savesOtherGame"));
          }
          if (!told) failures += "the player isn't told; ";
          if (!second->game().quitting()) failures += "the second game doesn't end; ";
          // Does nothing if the first game has already ended. Both must be gone before the next
          // start opens the folder.
          first.reset();
          second.reset();
          Driver next({.dataDir = data});
          const int coins = next.store().getInt(keys::coin), level = next.store().getInt(keys::maxLevel);
          if (coins != 5000 || level != 9) {
            failures += fmt::format("the next start finds {} coins and level {}", coins, level);
          }
          return failures;
        });
    if (said == "skip") GTEST_SKIP() << "this system allows no file system of one's own";
    EXPECT_EQ(said, "");
  }
}

TEST(DeletedFolder, ProgressIsWrittenAgainWholeUnlessAnotherGameSavedThereMeanwhile) {
  struct Case {
    const char* name;
    // Runs while the game is playing with its files open.
    std::function<void(const std::string& data)> remove;
    /// The coins of a game that starts on the folder meanwhile and saves there, when one does.
    std::optional<int> other;
  };
  for (const Case& c : {
           Case{"the folder", [](const std::string& data) { std::filesystem::remove_all(data); }},
           {"the save and its journal",
            [](const std::string& data) {
              for (const char* file : {"/saves.db", "/saves.db-wal"}) std::filesystem::remove(data + file);
            }},
           {"the save alone", [](const std::string& data) { std::filesystem::remove(data + "/saves.db"); }},
           {"the secret and its copy",
            [](const std::string& data) {
              for (const char* file : {"/secret", "/secret.good"}) std::filesystem::remove(data + file);
            }},
           {"the folder, and another game saved there",
            [](const std::string& data) { std::filesystem::remove_all(data); }, 1234},
       }) {
    SCOPED_TRACE(c.name);
    const TemporaryFolder folder;
    const std::string data = folder.file("data");
    int gems = 99;
    {
      Driver d({.dataDir = data});
      d.start();
      d.waitUntil([&] { return d.scene() == "Main"; }, 5);
      d.store().setInt(keys::coin, 4321);
      d.wait(2);
      // Nothing is waiting to be written when the files vanish. The coins can then only return if
      // the game writes its whole progress again, not just the gems that change afterwards.
      ASSERT_TRUE(d.store().changedKeys().empty());
      c.remove(data);
      if (c.other) {
        Driver other({.dataDir = data});
        other.start();
        other.waitUntil([&] { return other.scene() == "Main"; }, 5);
        other.store().setInt(keys::coin, *c.other);
        other.wait(2);
        // When another game saved here, its gems are the ones that must remain, and the 99 set
        // below must be dropped.
        gems = other.store().getInt(keys::gem);
      }
      d.store().setInt(keys::gem, 99);
      bool told = false;
      for (int frame = 0; frame < 15 * framesPerSecond && !d.game().quitting(); ++frame) {
        d.frames();
        told = told || (d.visible("saveWarning/banner") &&
                        d.text("saveWarning/banner") == d.game().text("main.savesOtherGame"));
      }
      // The warning and the quit belong together: both come when another game saved there, and
      // neither when files merely vanished.
      EXPECT_EQ(told, c.other.has_value());
      EXPECT_EQ(d.game().quitting(), c.other.has_value());
    }
    Driver again({.dataDir = data});
    // 1234 coins where the other game saved, 4321 everywhere else.
    EXPECT_EQ(again.store().getInt(keys::coin), c.other.value_or(4321));
    EXPECT_EQ(again.store().getInt(keys::gem), gems);
    EXPECT_EQ(again.game().platform().saves->repair, SaveRepair::None);
  }
}

TEST(FullDisk, TheWarningCoversNoPanelsCloseButton) {
  Driver d;
  markTutorialsSeen(d.store());
  d.start();
  d.waitUntil([&] { return d.scene() == "Main"; }, 5);
  d.wait(1.5);
  const Object& banner = d.object("saveWarning/banner");
  // The banner's place is worked out from its size while it is hidden, so no failing save is
  // needed here.
  const Rect covered =
      banner.worldTransform().bounds(Rect::around({}, *d.find<Image>("saveWarning/banner").size));
  const float closeRadius = 40;
  // Looks only among targets that can be tapped now, so close buttons of hidden panels are left
  // out.
  const auto closeButtons = [&] {
    std::vector<TapTarget> found;
    for (const TapTarget& target : d.targets()) {
      if (target.object->name == "close") found.push_back(target);
    }
    return found;
  };
  int panels = 0;
  // The order matters at the end: home/btnPlay opens the map, and level1 can only be tapped there.
  for (const char* opener :
       {"hud/btnSettings", "hud/btnMissions", "hud/btnAchievements", "hud/btnWheel", "hud/btnShagerd",
        "hud/btnHearts", "home/btnFree", "home/btnPowerups", "home/btnPlay", "level1"}) {
    SCOPED_TRACE(opener);
    d.tapWhenReady(opener, 5);
    d.wait(1);
    for (const TapTarget& close : closeButtons()) {
      ++panels;
      SCOPED_TRACE(close.object->path());
      // Keeps a square of 80 by 80 around the button's tap point free of the banner, not just the
      // point itself.
      EXPECT_TRUE(
          covered.intersection(Rect::around(close.point, {2 * closeRadius, 2 * closeRadius})).empty());
      // Closes the panel, so that the next opener isn't covered by it.
      d.tap(close.point);
      d.wait(1);
    }
  }
  // Makes sure that panels were really found. Without it, a renamed close button would leave
  // nothing to check and the test would still pass.
  EXPECT_GE(panels, 8);
}

}  // namespace
}  // namespace kolvash
