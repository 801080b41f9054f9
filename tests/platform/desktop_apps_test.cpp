#include "platform/desktop/desktop_apps.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/desktop/device_id.h"
#include "support/folders.h"

namespace kolvash {
namespace {

TEST(DesktopApps, AUrlReachesTheOpenerAsOneWordAndOnlyWhenAProgramTakesIt) {
  const TemporaryFolder folder;
  const auto install = [&](const char* name, const std::string& script) {
    writeContents(folder.file(name), "#!/bin/sh\n" + script);
    std::filesystem::permissions(folder.file(name), std::filesystem::perms::owner_all);
  };
  const std::string path = std::getenv("PATH");
  setenv("PATH", folder.path().c_str(), 1);
  openWithRegisteredProgram("mailto:nobody-is-installed");
  install("xdg-mime", "[ \"$3\" = x-scheme-handler/mailto ] && echo mail.desktop");
  install("xdg-open", "echo \"$# $1\" >>" + folder.file("opened"));
  for (const char* url : {"tg://resolve", "--help", "mailto:a b;$(exit)"}) openWithRegisteredProgram(url);
  setenv("PATH", path.c_str(), 1);

  EXPECT_EQ(contentsOf(folder.file("opened")), "1 mailto:a b;$(exit)\n");
}

TEST(DeviceId, DiffersByUserAndMachineAndNeverChanges) {
  const std::string machine = "0123456789abcdef0123456789abcdef";
  // Were it to change, every player would lose the way to their record on the server.
  EXPECT_EQ(deviceIdFor(machine, 1000), "df838cc3ab0454976b5b5922a8da6418");
  EXPECT_NE(deviceIdFor(machine, 1001), deviceIdFor(machine, 1000));
  EXPECT_NE(deviceIdFor("other", 1000), deviceIdFor(machine, 1000));
}

}  // namespace
}  // namespace kolvash
