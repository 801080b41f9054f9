#include "platform/desktop/device_id.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "support/folders.h"

namespace kolvash {
namespace {

namespace fs = std::filesystem;

TEST(DeviceId, IsMadeOnceAtRandomAndKeptForItsOwnerAlone) {
  const TemporaryFolder config, otherConfig;
  const std::string folder = config.file("kolvash"), file = folder + "/device-id";
  const std::string id = deviceIdIn(folder);
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(deviceIdIn(folder), id);
  EXPECT_NE(deviceIdIn(otherConfig.path()), id);

  writeContents(file, "rubbish");
  const std::string fresh = deviceIdIn(folder);
  EXPECT_THAT(fresh, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_NE(fresh, id);
  EXPECT_EQ(contentsOf(file + ".unreadable"), "rubbish");

  writeContents(config.file("a file"), "");
  EXPECT_THAT([&] { deviceIdIn(config.file("a file")); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("--device-id")));
}

TEST(DeviceId, IsKeptInTheUsersConfigurationFolder) {
  const auto saved = [](const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const auto home = saved("HOME"), configHome = saved("XDG_CONFIG_HOME");
  setenv("XDG_CONFIG_HOME", "/config", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(configDir("/data"), "/config/kolvash");
  setenv("XDG_CONFIG_HOME", "relative", 1);
  EXPECT_EQ(configDir("/data"), "/home/player/.config/kolvash");
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("HOME");
  EXPECT_EQ(configDir("/data"), "/data");
  for (const auto& [name, value] : {std::pair{"HOME", home}, {"XDG_CONFIG_HOME", configHome}}) {
    if (value) setenv(name, value->c_str(), 1);
  }
}

}  // namespace
}  // namespace kolvash
