/*
 * Replaces the desktop's helper programs with small shell scripts on a private PATH and checks
 * which URLs get through. The fake xdg-mime decides which kinds have a program, and the fake
 * xdg-open logs its argument count and first argument.
 */
#include "platform/desktop/desktop_apps.h"

#include <gmock/gmock.h>

#include <filesystem>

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
  // With nothing else on PATH, the first call finds neither helper and must simply return.
  setenv("PATH", folder.path().c_str(), 1);
  openWithRegisteredProgram("mailto:nobody-is-installed");
  install("xdg-mime", "[ \"$3\" = x-scheme-handler/mailto ] && echo mail.desktop");
  install("xdg-open", "echo \"$# $1\" >>" + folder.file("opened"));
  for (const char* url : {"tg://resolve", "--help", "mailto:a b;$(exit)"}) openWithRegisteredProgram(url);
  // A file URL names a folder, which goes to the program that shows folders, when there is one.
  openWithRegisteredProgram(fileUrl(folder.path()));
  install("xdg-mime", "[ \"$3\" = inode/directory ] && echo files.desktop");
  openWithRegisteredProgram(fileUrl(folder.path() + "/my pictures"));
  setenv("PATH", path.c_str(), 1);

  // The count of 1 shows that the spaces and shell characters reached the opener unsplit and
  // unexpanded.
  EXPECT_EQ(contentsOf(folder.file("opened")),
            "1 mailto:a b;$(exit)\n1 file://" + folder.path() + "/my%20pictures\n");
}

}  // namespace
}  // namespace kolvash
