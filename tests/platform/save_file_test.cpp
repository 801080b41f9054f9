#include "platform/desktop/save_file.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>

#include "support/folders.h"

namespace kolvash {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class SaveFileTest : public testing::Test {
protected:
  /// One run of the game that writes `values`.
  void save(const Store::Values& values) {
    SaveFile saves(folder.path());
    for (const auto& [key, value] : values) saves.progress.set(key, value);
    ASSERT_EQ(saves.commit(), std::nullopt);
  }
  Store::Values load() { return SaveFile(folder.path()).progress.values(); }

  TemporaryFolder folder;
  const std::string file = folder.file("saves.db");
};

TEST_F(SaveFileTest, KeepsEveryKindOfValueAndForgetsDeletedKeys) {
  Store::Values values{{"coin", INT_MIN}, {"volume", 0.1f}, {"name", std::string("کلواش\0'", 12)},
                       {"empty", ""},     {"seen", true},   {"gone", 1}};
  save(values);
  {
    SaveFile saves(folder.path());
    saves.progress.deleteKey("gone");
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
  save({{"password", "open-sesame"}, {"coin", 0x41424344}});
  load();
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    for (const char* trace : {"open-sesame", "1094861636", "ABCD", "DCBA"}) {
      EXPECT_THAT(contentsOf(entry.path()), Not(HasSubstr(trace))) << entry.path();
    }
  }
  EXPECT_EQ(fs::status(folder.file("secret")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SaveFileTest, AnEditedOrCopiedValueReadsAsMissing) {
  save({{"coin", 800}, {"gem", 80}, {"maxLevel", 7}, {"life", 5}});
  {
    Database database(file);
    std::string sealed = database.run("SELECT value FROM progress WHERE key = 'coin'")[0][0];
    database.run("REPLACE INTO progress VALUES (?1, ?2)", "gem", sealed);
    sealed[sealed.size() - 17] ^= 1;  // the last digit
    database.run("REPLACE INTO progress VALUES (?1, ?2)", "coin", sealed);
    database.run("REPLACE INTO progress VALUES (?1, ?2)", "life", "i99");
  }
  EXPECT_EQ(load(), (Store::Values{{"maxLevel", 7}}));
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
        for (int key = 0; key < keys; ++key) saves.progress.addInt(std::to_string(key), 1);
        saves.plain.addInt("frames", 1);
        if (saves.commit() || (first && write(ready[1], "!", 1) != 1)) _exit(1);
      }
    }
    close(ready[1]);
    char signal = 0;
    EXPECT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    usleep(round * 370);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const SaveFile saves(folder.path());
    const int frames = saves.plain.getInt("frames");
    EXPECT_GT(frames, round);
    for (int key = 0; key < keys; ++key) ASSERT_EQ(saves.progress.getInt(std::to_string(key)), frames);
    EXPECT_THAT(saves.notices(), testing::IsEmpty());
  }
}

TEST_F(SaveFileTest, ATruncatedFileIsSetAsideForTheLastGoodCopy) {
  save({{"coin", 800}});
  const std::uintmax_t size = fs::file_size(file);
  int number = 0;
  for (const std::uintmax_t kept : {size - 9, size - 4096, std::uintmax_t{50}, std::uintmax_t{0}}) {
    SCOPED_TRACE(kept);
    save({{"coin", 900}});
    fs::resize_file(file, kept);
    const std::string damaged = contentsOf(file);

    const SaveFile saves(folder.path());
    EXPECT_EQ(saves.progress.getInt("coin"), 800);
    EXPECT_THAT(saves.notices(), Not(testing::IsEmpty()));
    const std::string aside = file + ".unreadable-" + std::to_string(++number);
    EXPECT_TRUE(fs::exists(aside));
    EXPECT_EQ(contentsOf(aside), damaged);
  }
}

TEST_F(SaveFileTest, WithNothingReadableItStartsAfreshAndDeletesNothing) {
  save({{"coin", 800}});
  writeContents(file, std::string(8192, 'x'));
  writeContents(file + ".good", "rubbish");
  save({{"gem", 80}});
  EXPECT_EQ(load(), (Store::Values{{"gem", 80}}));
  EXPECT_EQ(contentsOf(file + ".unreadable-1"), std::string(8192, 'x'));
  EXPECT_EQ(contentsOf(file + ".good.unreadable-1"), "rubbish");
}

TEST_F(SaveFileTest, ALostSecretDoesNotCostTheFileItSealed) {
  save({{"coin", 800}});
  fs::rename(folder.file("secret"), folder.file("mislaid"));
  save({{"coin", 1}});

  fs::rename(folder.file("mislaid"), folder.file("secret"));
  fs::rename(file + ".unreadable-1", file);
  EXPECT_EQ(load(), (Store::Values{{"coin", 800}}));
}

TEST_F(SaveFileTest, RefusesAFolderThatIsInUseOrUnwritable) {
  const SaveFile first(folder.path());
  EXPECT_THAT([&] { load(); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  EXPECT_THAT([&] { SaveFile(file + "/below a file"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("can't write to the data folder")));
}

TEST_F(SaveFileTest, AFailedWriteIsReportedWritesNothingAndIsTriedAgain) {
  SaveFile saves(folder.path());
  Database other(file);
  other.run("CREATE TRIGGER refuse BEFORE INSERT ON plain BEGIN SELECT RAISE(FAIL, 'no room'); END");
  saves.progress.setInt("coin", 800);
  saves.plain.setBool("registered", true);
  EXPECT_THAT(saves.commit(), testing::Optional(HasSubstr("no room")));
  EXPECT_THAT(other.run("SELECT key FROM progress"), testing::IsEmpty());

  other.run("DROP TRIGGER refuse");
  EXPECT_EQ(saves.commit(), std::nullopt);
  EXPECT_EQ(other.run("SELECT key FROM progress UNION SELECT key FROM plain").size(), 2u);

  other.run("BEGIN IMMEDIATE");
  EXPECT_EQ(saves.commit(), std::nullopt) << "a commit without changes leaves the file alone";
}

}  // namespace
}  // namespace kolvash
