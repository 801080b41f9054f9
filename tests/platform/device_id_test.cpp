/*
 * Exercises how an identifier is made, kept and found again, on real folders. deviceIdIn works in
 * one folder and throws when it can't; keptDeviceId tries the configuration folder first, then the
 * data folder, then settles for an identifier that isn't kept, and explains itself in notices. The
 * tests also cover racing starts, links planted on the draft's path, seeding from an earlier
 * identifier and the choice of folder from the environment.
 */
#include "platform/desktop/device_id.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <barrier>
#include <filesystem>
#include <thread>

#include "support/folders.h"

namespace kolvash {
namespace {

namespace fs = std::filesystem;

constexpr const char* earlierId = "0123456789abcdef0123456789abcdef";

/// A folder in which nobody can write, the owner included, while this object lives. Permissions don't hold
/// back a superuser, so the folder is also made immutable where that can be done.
class ReadOnlyFolder {
public:
  explicit ReadOnlyFolder(const std::string& path) : path_(path) {
    fs::create_directories(path);
    // Read and execute permission stay, so the folder can still be listed and paths in it looked
    // up.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec);
    if (geteuid() == 0) setImmutable(true);
  }
  ~ReadOnlyFolder() {
    // The flag has to go first, because an immutable folder refuses a change of permissions.
    setImmutable(false);
    fs::permissions(path_, fs::perms::owner_all);
  }

private:
  // Changes one flag and leaves the others as they were. Failures are ignored, since some file
  // systems have no such flags and an ordinary user may not set this one.
  void setImmutable(bool on) {
    const int folder = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    if (folder < 0) return;
    if (ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      ioctl(folder, FS_IOC_SETFLAGS, &flags);
    }
    close(folder);
  }

  std::string path_;
};

TEST(DeviceId, IsMadeOnceAtRandomAndKeptForItsOwnerAlone) {
  const TemporaryFolder config, otherConfig;
  const std::string folder = config.file("kolvash"), file = folder + "/device-id";
  const std::string id = deviceIdIn(folder);
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(deviceIdIn(folder), id);
  EXPECT_NE(deviceIdIn(otherConfig.path()), id);

  // Contents that aren't an identifier are moved aside rather than overwritten, and a new
  // identifier takes their place.
  writeContents(file, "rubbish");
  const std::string fresh = deviceIdIn(folder);
  EXPECT_THAT(fresh, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_NE(fresh, id);
  EXPECT_EQ(contentsOf(file + ".unreadable"), "rubbish");

  // A plain file stands where the folder should be, so nothing can be kept there, and the message
  // has to point to the option that helps.
  writeContents(config.file("a file"), "");
  EXPECT_THAT([&] { deviceIdIn(config.file("a file")); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("--device-id")));
}

TEST(DeviceId, IsKeptInTheDataFolderWhenTheConfigurationFolderCantHoldIt) {
  const TemporaryFolder scratch;
  const std::string data = scratch.file("data");
  fs::create_directory(data);
  writeContents(scratch.file("a file"), "");
  fs::create_symlink(scratch.file("nowhere"), scratch.file("a dangling link"));
  // Declared after scratch, so it is destroyed first and the folder is writable again before
  // scratch goes.
  const ReadOnlyFolder readOnly(scratch.file("read-only"));
  for (const std::string& base : {scratch.file("a file"), std::string("/dev/null"), scratch.file("read-only"),
                                  scratch.file("a dangling link")}) {
    SCOPED_TRACE(base);
    // Without this, every round after the first would find the identifier of the round before, and
    // the first start would go untested.
    fs::remove(data + "/device-id");
    const std::string config = base + "/kolvash";
    const KeptDeviceId kept = keptDeviceId(config, data);
    EXPECT_THAT(kept.id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(contentsOf(data + "/device-id"), kept.id + "\n");
    EXPECT_EQ(fs::status(data + "/device-id").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The first start says why the configuration folder failed and where the identifier went
    // instead. The second start below finds it in the data folder and gives only the latter
    // notice.
    EXPECT_THAT(kept.notices, testing::ElementsAre(testing::HasSubstr("can't be kept in " + config + ": "),
                                                   testing::HasSubstr("kept in " + data)));
    const KeptDeviceId again = keptDeviceId(config, data);
    EXPECT_EQ(again.id, kept.id);
    EXPECT_THAT(again.notices, testing::ElementsAre(testing::HasSubstr("kept in " + data)));
    // Creating folders through the dangling link would have brought its target into being.
    EXPECT_FALSE(fs::exists(scratch.file("nowhere")));
  }
  EXPECT_TRUE(fs::is_empty(scratch.file("read-only")));

  // Now neither folder can hold the identifier, so one is still returned but announced as lasting
  // for this run only.
  const ReadOnlyFolder readOnlyData(scratch.file("read-only data"));
  const KeptDeviceId alone = keptDeviceId("/dev/null/kolvash", scratch.file("read-only data"));
  EXPECT_THAT(alone.id, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_THAT(alone.notices.back(), testing::HasSubstr("this run alone"));
}

TEST(DeviceId, OfTwoFirstStartsAtOnceBothGetTheOneThatIsKept) {
  for (int round = 0; round < 20; ++round) {
    const TemporaryFolder config;
    const std::string folder = config.file("kolvash");
    constexpr int starts = 6;
    std::barrier ready(starts);
    // Sized before the threads start, so each thread writes its own element and the vector never
    // moves.
    std::vector<std::string> ids(starts);
    std::vector<std::jthread> threads;
    for (int start = 0; start < starts; ++start) {
      threads.emplace_back([&, start] {
        // Holds every thread until all six have arrived, so that the calls overlap as much as
        // possible.
        ready.arrive_and_wait();
        try {
          ids[start] = deviceIdIn(folder);
        } catch (const std::exception& error) {
          // An exception leaving a thread would end the whole program. As text in place of the
          // identifier it fails the comparison below and shows its message.
          ids[start] = error.what();
        }
      });
    }
    // Destroying the jthreads joins them, so the identifiers are complete before they are read.
    threads.clear();
    for (const std::string& id : ids)
      ASSERT_EQ(id + "\n", contentsOf(folder + "/device-id")) << "round " << round;
    ASSERT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "no draft is left behind";
  }
}

TEST(DeviceId, NeverWritesThroughALinkOnTheDraftsWay) {
  const TemporaryFolder config, elsewhere;
  const std::string folder = config.file("kolvash");
  fs::create_directory(folder);
  writeContents(elsewhere.file("precious"), "mine");
  // One link leads to an existing file, which could be overwritten, the other to a missing file,
  // which could be created. Neither may happen, yet an identifier must still be kept.
  fs::create_symlink(elsewhere.file("precious"), folder + "/device-id.new");
  fs::create_symlink(elsewhere.file("made"), folder + "/device-id.new.new");
  const std::string id = deviceIdIn(folder);
  EXPECT_EQ(contentsOf(folder + "/device-id"), id + "\n");
  EXPECT_EQ(contentsOf(elsewhere.file("precious")), "mine");
  EXPECT_TRUE(fs::is_symlink(folder + "/device-id.new"));
  EXPECT_FALSE(fs::exists(elsewhere.file("made")));
}

TEST(DeviceId, AMissingOneIsSeededByTheOneFromBefore) {
  const TemporaryFolder config;
  const std::string folder = config.file("kolvash");
  // The seed has 17 characters and not the form of an identifier, so one of the usual 32 is made
  // instead.
  EXPECT_EQ(deviceIdIn(folder, "not an identifier").size(), 32u);
  // A seed counts only while no identifier is kept, so the one just made has to go first.
  fs::remove(folder + "/device-id");
  EXPECT_EQ(deviceIdIn(folder, earlierId), earlierId);
  EXPECT_EQ(keptDeviceId(folder, config.path(), "ffffffffffffffffffffffffffffffff").id, earlierId)
      << "a kept one stays";
}

TEST(DeviceId, IsKeptInTheUsersConfigurationFolder) {
  // Copies the value, since later calls of setenv may invalidate the pointer, and tells an unset
  // variable from an empty one.
  const auto saved = [](const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const auto home = saved("HOME"), configHome = saved("XDG_CONFIG_HOME");
  setenv("XDG_CONFIG_HOME", "/config", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(configDir("/data"), "/config/kolvash");
  // A relative path is passed over in favour of .config in the home folder. With neither variable
  // set, the data folder serves.
  setenv("XDG_CONFIG_HOME", "relative", 1);
  EXPECT_EQ(configDir("/data"), "/home/player/.config/kolvash");
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("HOME");
  EXPECT_EQ(configDir("/data"), "/data");
  // Both variables are unset at this point, so one that was unset before the test needs nothing
  // done.
  for (const auto& [name, value] : {std::pair{"HOME", home}, {"XDG_CONFIG_HOME", configHome}}) {
    if (value) setenv(name, value->c_str(), 1);
  }
}

}  // namespace
}  // namespace kolvash
