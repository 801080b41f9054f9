/*
 * Puts the saved game through damage, crashes, full disks and lost secrets, using real files in a
 * temporary folder. Each SaveFile object stands for one run of the game: opening it reads, repairs
 * and copies the files, and commit writes the changes. Only one may be open on a folder at a time,
 * so the tests close each in its own scope before they damage the files or start the next. A start
 * refreshes the good copy, so changes committed after it are in the main file alone.
 */
#include "platform/desktop/save_file.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "support/folders.h"
#include "support/full_disk.h"

namespace kolvash {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Gives each test an empty folder and shorthands for a whole run that writes or reads it.
class SaveFileTest : public testing::Test {
protected:
  /// One run of the game that writes `values`.
  void save(const Store::Values& values) {
    SaveFile saves(folder.path());
    for (const auto& [key, value] : values) saves.progress.set(key, value);
    // A commit returns nothing on success and the error's text on failure.
    ASSERT_EQ(saves.commit(), std::nullopt);
  }
  Store::Values load() { return SaveFile(folder.path()).progress.values(); }

  // Has to come before file, whose initial value is made from it.
  TemporaryFolder folder;
  const std::string file = folder.file("saves.db");
};

TEST_F(SaveFileTest, KeepsEveryKindOfValueAndForgetsDeletedKeys) {
  // The name holds a null byte, so its length is given: five letters of two bytes each, the null
  // and the quote make 12.
  Store::Values values{{"coin", INT_MIN}, {"volume", 0.1f}, {"name", std::string("کلواش\0'", 12)},
                       {"empty", ""},     {"seen", true},   {"gone", 1}};
  save(values);
  {
    SaveFile saves(folder.path());
    saves.progress.deleteKey("gone");
    // The two stores share key names without touching each other's values.
    saves.plain.setString("coin", "another store");
    ASSERT_EQ(saves.commit(), std::nullopt);
    saves.progress.setInt("never committed", 1);
  }
  values.erase("gone");
  const SaveFile saves(folder.path());
  EXPECT_EQ(saves.progress.values(), values);
  EXPECT_EQ(saves.plain.getString("coin"), "another store");
  EXPECT_THAT(saves.notices(), testing::IsEmpty());
}

TEST_F(SaveFileTest, NoFileShowsAPasswordOrABalance) {
  // The number is 1094861636 in decimal, and its bytes spell ABCD or DCBA depending on their
  // order, so each of these forms is searched for below.
  save({{"password", "open-sesame"}, {"coin", 0x41424344}});
  // Another start takes the good copy of the values just saved, so the search covers that file
  // too.
  load();
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    for (const char* trace : {"open-sesame", "1094861636", "ABCD", "DCBA"}) {
      EXPECT_THAT(contentsOf(entry.path()), Not(HasSubstr(trace))) << entry.path();
    }
  }
  EXPECT_EQ(fs::status(folder.file("secret")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

/// Rewrites the sealed bytes of one row of the progress table.
void editRow(const std::string& file, const std::string& key,
             const std::function<void(std::string& key, std::string& sealed)>& edit) {
  Database database(file);
  std::string name = key;
  std::string sealed = database.run("SELECT value FROM progress WHERE key = ?1", key).at(0)[0];
  edit(name, sealed);
  // The edit may have changed the key, and then the replacement alone would leave the old row in
  // place.
  database.run("DELETE FROM progress WHERE key = ?1", key);
  database.run("REPLACE INTO progress VALUES (?1, ?2)", name, sealed);
}

TEST_F(SaveFileTest, ADamagedValueComesFromTheLastGoodCopyWhichKeepsIt) {
  const Store::Values copied{{"coin", 1234}, {"gem", 55}, {"maxLevel", 20}, {"starsLevel12", 3}};
  using Edit = std::function<void(std::string & key, std::string & sealed)>;
  // Each edit damages a different part of the row: the sealed value near its end, the name (coin
  // becomes cnin), a byte near the front, or the length.
  const Edit flipValue = [](std::string&, std::string& sealed) { sealed[sealed.size() - 17] ^= 4; };
  const Edit flipName = [](std::string& key, std::string&) { key[1] ^= 1; };
  const Edit flipNonce = [](std::string&, std::string& sealed) { sealed[3] ^= 0x80; };
  const Edit cut = [](std::string&, std::string& sealed) { sealed.resize(20); };
  struct Case {
    const char* key;
    const Edit& edit;
    /// Nothing when the value is lost.
    std::optional<Store::Value> read;
    SaveRepair repair;
  };
  // "coin" and "starsLevel13" change after the copy is taken.
  for (const Case& c : {
           // The copy holds 1234 and the file 1500, so a damaged value falls back to 1234. When
           // only the name is damaged, the newer 1500 is still recovered. starsLevel13 isn't in
           // the copy, so damage to it is final.
           Case{"coin", flipValue, 1234, SaveRepair::FromGoodCopy},
           {"gem", flipValue, 55, SaveRepair::FromGoodCopy},
           {"maxLevel", flipNonce, 20, SaveRepair::FromGoodCopy},
           {"starsLevel12", cut, 3, SaveRepair::FromGoodCopy},
           {"coin", flipName, 1500, SaveRepair::FromGoodCopy},
           {"starsLevel13", flipValue, std::nullopt, SaveRepair::PartlyLost},
       }) {
    SCOPED_TRACE(c.key);
    fs::remove_all(folder.path());
    // The start that follows copies these values before it commits its own changes, which leaves
    // the copy one step behind the file.
    save(copied);
    {
      SaveFile saves(folder.path());
      saves.progress.setInt("coin", 1500);
      saves.progress.setInt("starsLevel13", 1);
      ASSERT_EQ(saves.commit(), std::nullopt);
    }
    editRow(file, c.key, c.edit);

    Store::Values expected = copied;
    expected["coin"] = 1500;
    expected["starsLevel13"] = 1;
    if (c.read) {
      expected[c.key] = *c.read;
    } else {
      expected.erase(c.key);
    }
    {
      const SaveFile saves(folder.path());
      EXPECT_EQ(saves.progress.values(), expected);
      EXPECT_EQ(saves.repair, c.repair);
      EXPECT_TRUE(fs::exists(file + ".unreadable-1"));
    }
    {
      // The repair has to be written back: the next start finds nothing wrong and sets nothing
      // more aside.
      const SaveFile later(folder.path());
      EXPECT_EQ(later.progress.values(), expected);
      EXPECT_EQ(later.repair, SaveRepair::None);
      EXPECT_FALSE(fs::exists(file + ".unreadable-2"));
    }
    // The copy that this start took has it too.
    fs::remove(file);
    const SaveFile fromCopy(folder.path());
    EXPECT_EQ(fromCopy.progress.values(), expected);
    EXPECT_EQ(fromCopy.repair, SaveRepair::FromGoodCopy);
  }
}

TEST_F(SaveFileTest, AValueCopiedFromAnotherKeyOrInTheClearIsDamage) {
  save({{"coin", 800}, {"gem", 80}, {"life", 5}});
  // An empty run, whose start takes a good copy of the three values.
  save({});
  editRow(file, "gem", [&](std::string&, std::string& sealed) {
    // This value is validly sealed, but for coin. If it were accepted under gem, 80 would become
    // 800.
    sealed = Database(file).run("SELECT value FROM progress WHERE key = 'coin'")[0][0];
  });
  // An unsealed value mustn't be read as 99 either, or anyone could write a number by hand.
  editRow(file, "life", [](std::string&, std::string& sealed) { sealed = "i99"; });
  const SaveFile saves(folder.path());
  EXPECT_EQ(saves.progress.values(), (Store::Values{{"coin", 800}, {"gem", 80}, {"life", 5}}));
}

TEST_F(SaveFileTest, NoFlippedBitLosesProgressSilentlyOrStopsTheGame) {
  Store::Values values;
  for (int level = 1; level <= 60; ++level) values["starsLevel" + std::to_string(level)] = level % 4;
  save(values);
  {
    SaveFile saves(folder.path());
    // Coin comes after this start's copy, so a fallback to the copy shows as a missing coin.
    saves.progress.setInt("coin", 1500);
    saves.plain.setInt("isAccount", 1);
    ASSERT_EQ(saves.commit(), std::nullopt);
  }
  values["coin"] = 1500;
  std::map<std::string, std::string> files;
  // The intact files are held in memory, and every flip below starts from a fresh set of them.
  for (const char* name : {"saves.db", "saves.db.good", "secret", "secret.good"}) {
    files[name] = contentsOf(folder.file(name));
  }

  std::mt19937 random(7);
  const auto anywhere = [&](const std::string& name) {
    // The upper end is included in the range, hence the minus one.
    return std::uniform_int_distribution<std::size_t>(0, files[name].size() * 8 - 1)(random);
  };
  std::vector<std::pair<std::string, std::size_t>> flips;
  // SQLite's header takes up the first 100 bytes, so each of its bits is tried. Other places are
  // sampled.
  for (std::size_t bit = 0; bit < 100 * 8; ++bit) flips.emplace_back("saves.db", bit);
  for (int i = 0; i < 400; ++i) flips.emplace_back("saves.db", anywhere("saves.db"));
  for (int i = 0; i < 100; ++i) flips.emplace_back("saves.db.good", anywhere("saves.db.good"));
  for (std::size_t bit = 0; bit < 32 * 8; bit += 3) flips.emplace_back("secret", bit);
  for (int i = 0; i < 30; ++i) flips.emplace_back("secret.good", anywhere("secret.good"));

  for (const auto& [name, bit] : flips) {
    SCOPED_TRACE(name + " bit " + std::to_string(bit));
    fs::remove_all(folder.path());
    fs::create_directories(folder.path());
    for (auto [each, contents] : files) {
      // The loop variable is a copy, so the stored contents stay intact. Bit 13, for example, is
      // bit 5 of byte 1.
      if (each == name) contents[bit / 8] ^= static_cast<char>(1 << bit % 8);
      writeContents(folder.file(each), contents);
    }
    Store::Values first;
    try {
      const SaveFile saves(folder.path());
      first = saves.progress.values();
      // Values may be missing only when the main file was hit and the start reported a repair.
      // Damage to any other file must cost nothing.
      if (saves.repair == SaveRepair::None || name != "saves.db") {
        ASSERT_EQ(first, values) << "lost without a word";
      }
    } catch (const std::exception& error) {
      FAIL() << error.what();
    }
    // Whatever the first start made of the damage has to last: the same values again, and nothing
    // left to repair.
    const SaveFile again(folder.path());
    ASSERT_EQ(again.progress.values(), first);
    ASSERT_EQ(again.repair, SaveRepair::None);
  }
}

TEST_F(SaveFileTest, AProcessKilledWhileWritingLeavesWholeFrames) {
  constexpr int keys = 40;
  for (int round = 0; round < 12; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      SaveFile saves(folder.path());
      for (bool first = true;; first = false) {
        // Every frame adds one to each key and to the count of frames, so a frame written in part
        // shows as unequal numbers.
        for (int key = 0; key < keys; ++key) saves.progress.addInt(std::to_string(key), 1);
        saves.plain.addInt("frames", 1);
        // Tells the parent once, after the first commit, that there is something to interrupt. The
        // child leaves by _exit, so it never runs the parent's test cleanup.
        if (saves.commit() || (first && write(ready[1], "!", 1) != 1)) _exit(1);
      }
    }
    // With its own writing end closed, the parent's read returns at once if the child dies early,
    // instead of waiting forever.
    close(ready[1]);
    char signal = 0;
    EXPECT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    // The delay grows from 0 to 4070 microseconds, so the kills land at different points of a
    // write.
    usleep(round * 370);
    kill(child, SIGKILL);
    // The child has to be gone before the folder is opened, since a folder in use is refused.
    waitpid(child, nullptr, 0);

    const SaveFile saves(folder.path());
    const int frames = saves.plain.getInt("frames");
    // The folder is kept between rounds and each adds at least one frame, so round 0 ends with at
    // least 1 and round 11 with at least 12.
    EXPECT_GT(frames, round);
    for (int key = 0; key < keys; ++key) ASSERT_EQ(saves.progress.getInt(std::to_string(key)), frames);
    EXPECT_THAT(saves.notices(), testing::IsEmpty());
  }
}

TEST_F(SaveFileTest, ATruncatedFileIsSetAsideForTheLastGoodCopy) {
  save({{"coin", 800}});
  const std::uintmax_t size = fs::file_size(file);
  int number = 0;
  // The last two lengths are shorter than SQLite's header. The empty one matters because SQLite
  // takes an empty file for a valid new database.
  for (const std::uintmax_t kept : {size - 9, size - 4096, std::uintmax_t{50}, std::uintmax_t{0}}) {
    SCOPED_TRACE(kept);
    // This start copies the 800 before it writes 900, so 800 is what the copy gives back. The
    // repaired file then holds 800 for the next round.
    save({{"coin", 900}});
    fs::resize_file(file, kept);
    const std::string damaged = contentsOf(file);

    const SaveFile saves(folder.path());
    EXPECT_EQ(saves.progress.getInt("coin"), 800);
    EXPECT_THAT(saves.notices(), Not(testing::IsEmpty()));
    // Files set aside earlier are never replaced, so the number rises with each round.
    const std::string aside = file + ".unreadable-" + std::to_string(++number);
    EXPECT_TRUE(fs::exists(aside));
    EXPECT_EQ(contentsOf(aside), damaged);
  }
}

TEST_F(SaveFileTest, WithNothingReadableItStartsAfreshAndDeletesNothing) {
  save({{"coin", 800}});
  writeContents(file, std::string(8192, 'x'));
  writeContents(file + ".good", "rubbish");
  // With both the file and its copy ruined, the start must still succeed and the new value be
  // saved.
  save({{"gem", 80}});
  EXPECT_EQ(load(), (Store::Values{{"gem", 80}}));
  EXPECT_EQ(contentsOf(file + ".unreadable-1"), std::string(8192, 'x'));
  EXPECT_EQ(contentsOf(file + ".good.unreadable-1"), "rubbish");
}

TEST_F(SaveFileTest, ADamagedSecretGivesWayToItsCopy) {
  const std::string secret = folder.file("secret");
  // The secret is missing, a byte short, or of the right length with one bit changed. The last
  // can't be told by its size.
  for (const auto& damage : std::vector<std::function<void()>>{
           [&] { fs::remove(secret); },
           [&] { fs::resize_file(secret, 31); },
           [&] {
             std::string bytes = contentsOf(secret);
             bytes[7] ^= 16;
             writeContents(secret, bytes);
           },
       }) {
    fs::remove_all(folder.path());
    save({{"coin", 800}});
    const std::string kept = contentsOf(secret);
    damage();
    {
      const SaveFile saves(folder.path());
      EXPECT_EQ(saves.progress.values(), (Store::Values{{"coin", 800}}));
      EXPECT_EQ(saves.repair, SaveRepair::FromGoodCopy);
    }
    // The secret itself is restored from its copy, so the next start has nothing to repair.
    EXPECT_EQ(contentsOf(secret), kept);
    EXPECT_EQ(SaveFile(folder.path()).repair, SaveRepair::None);
  }
}

TEST_F(SaveFileTest, ALostSecretAndItsCopyDoNotCostTheFileTheySealed) {
  save({{"coin", 800}});
  // Without the secret or its copy nothing can be unsealed, so the run starts empty, but the old
  // file is set aside rather than deleted.
  fs::rename(folder.file("secret"), folder.file("mislaid"));
  fs::remove(folder.file("secret.good"));
  {
    SaveFile saves(folder.path());
    EXPECT_EQ(saves.repair, SaveRepair::AllLost);
    saves.progress.setInt("coin", 1);
    ASSERT_EQ(saves.commit(), std::nullopt);
  }
  fs::rename(folder.file("mislaid"), folder.file("secret"));
  // The copy of the newer secret goes as well, so that only the old one is left for the old file.
  fs::remove(folder.file("secret.good"));
  fs::rename(file + ".unreadable-1", file);
  EXPECT_EQ(load(), (Store::Values{{"coin", 800}}));
}

TEST_F(SaveFileTest, RefusesAFolderThatIsInUseOrUnwritable) {
  const SaveFile first(folder.path());
  EXPECT_THAT([&] { load(); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  // No folder can be made below a plain file, not even by a superuser.
  EXPECT_THAT([&] { SaveFile(file + "/below a file"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("can't write to the data folder")));
}

TEST_F(SaveFileTest, AFailedWriteIsReportedWritesNothingAndIsTriedAgain) {
  const auto change = [](SaveFile& saves) {
    saves.progress.setInt("coin", 800);
    saves.plain.setBool("registered", true);
  };
  save({});
  // FAIL leaves earlier changes of the transaction in place, so the empty progress table below
  // shows that the commit itself takes them back.
  Database(file).run("CREATE TRIGGER refuse BEFORE INSERT ON plain BEGIN SELECT RAISE(FAIL, 'no room'); END");
  {
    SaveFile saves(folder.path());
    change(saves);
    EXPECT_THAT(saves.commit(), testing::Optional(HasSubstr("no room")));
  }
  EXPECT_THAT(Database(file).run("SELECT key FROM progress"), testing::IsEmpty());
  Database(file).run("DROP TRIGGER refuse");

  {
    SaveFile saves(folder.path());
    change(saves);
    {
      const FullDisk full;
      EXPECT_THAT(saves.commit(), testing::Optional(HasSubstr(file)));
      // A failed commit keeps its changes waiting. If it dropped them, this second one would have
      // nothing to write and would succeed.
      EXPECT_THAT(saves.commit(), testing::Optional(HasSubstr(file)));
    }
    EXPECT_EQ(saves.commit(), std::nullopt);
    // Nothing is waiting any more, so even a full disk can't make this commit fail.
    const FullDisk full;
    EXPECT_EQ(saves.commit(), std::nullopt) << "a commit without changes leaves the file alone";
  }
  EXPECT_EQ(Database(file).run("SELECT key FROM progress UNION SELECT key FROM plain").size(), 2u);
}

}  // namespace
}  // namespace kolvash
