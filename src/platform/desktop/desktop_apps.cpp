#include "platform/desktop/desktop_apps.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <thread>
#include <vector>

namespace kolvash {
namespace {

/// Runs a program to its end, without a shell. A missing program does nothing.
void run(std::vector<std::string> words, int output) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
  // The program may outlive the game, and must not go on holding its files.
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ) == 0) {
    waitpid(child, nullptr, 0);
  }
  posix_spawn_file_actions_destroy(&files);
}

/// The game opens no file by its URL, only folders, which the desktop registers a program for by their type.
bool hasProgramFor(const std::string& scheme) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  run({"xdg-mime", "query", "default", scheme == "file" ? "inode/directory" : "x-scheme-handler/" + scheme},
      ends[1]);
  char first = 0;
  const bool named = read(ends[0], &first, 1) == 1 && first != '\n';
  close(ends[0]);
  close(ends[1]);
  return named;
}

class DesktopApps : public OtherApps {
public:
  explicit DesktopApps(std::string supportAddress) : supportAddress_(std::move(supportAddress)) {}

  void startActivity(const Intent& intent) override { openUrl(intent.uri); }
  void openUrl(const std::string& url) override { std::thread(openWithRegisteredProgram, url).detach(); }
  void openSupport(const std::string& deviceIdentifier) override {
    openUrl(mailUrl(supportAddress_, "پشتیبانی کلواش", "شناسهٔ دستگاه: " + deviceIdentifier));
  }
  bool openShareSheet(const Share& share) override {
    setClipboard(share.text);
    return false;
  }

  std::string clipboard() override {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
  }
  void setClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

private:
  std::string supportAddress_;
};

}  // namespace

std::unique_ptr<OtherApps> openDesktopApps(std::string supportAddress) {
  return std::make_unique<DesktopApps>(std::move(supportAddress));
}

void openWithRegisteredProgram(const std::string& url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string::npos || !std::isalpha(static_cast<unsigned char>(url[0]))) return;
  // Left to itself, the opener would show a link that nothing takes in a browser.
  if (hasProgramFor(url.substr(0, colon))) run({"xdg-open", url}, STDERR_FILENO);
}

}  // namespace kolvash
