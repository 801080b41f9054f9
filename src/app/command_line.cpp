/*
 * Turns the program's arguments into a CommandLine and settles which device identifier the game
 * uses. CLI11 writes each parsed value straight into the field it was bound to, so whatever a
 * field holds before parsing stands as its default. readCommandLine has to come first, because
 * deviceIdOf relies on the data folder that it fills in.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <random>

#include "online/server_paths.h"
#include "platform/desktop/device_id.h"
#include "platform/desktop/files.h"
#include "shell/keys.h"

namespace kolvash {
namespace {

/// Takes "https://host" with or without a closing slash.
std::string checkServer(std::string& url) {
  while (url.ends_with('/')) url.pop_back();
  return url.starts_with("https://") ? "" : "must begin with https://";
}

void addSettings(CLI::App& app, Settings& settings) {
  // A transform keeps the validator's change to the text, where a check would discard it.
  app.add_option("--server", settings.server, "The game server")
      ->transform(CLI::Validator(checkServer, "URL"));
  app.add_option("--application-id", settings.applicationId, "The game's name in the app store");
  app.add_option("--store-page", settings.storePage, "The link in an invitation");
  app.add_option("--support-mail", settings.supportMail, "Where support mail goes");
  app.add_option("--instagram", settings.instagramAccount, "The game's Instagram account");
  app.add_option("--telegram", settings.telegramAccount, "The game's Telegram account");
  app.add_option("--ad-application", settings.ads.application, "The game's name at the ad network");
  app.add_option("--ad-life", settings.ads.lifeReward, "The placement of the life video");
  app.add_option("--ad-spin", settings.ads.freespin, "The placement of the wheel's video");
  app.add_option("--ad-full", settings.ads.fullMain, "The placement of the full-screen ad");
  app.add_option("--ad-native", settings.ads.nativeMain, "The placement of the home view's ad");
  app.add_option("--ad-gift", settings.ads.finishreward, "The placement of the finish gift's video");
  app.add_option("--ad-forced", settings.ads.forcedVideos, "The placement of the video after a win");
  app.add_flag("--console", settings.console,
               "Put the log console and the development tools into the scenes");
}

}  // namespace

std::optional<CommandLine> readCommandLine(int argc, char** argv) {
  // Drawn anew on each start, so runs differ unless --seed sets it.
  CommandLine line{.seed = std::random_device()()};
  CLI::App app("Kolvash, a shop-keeping game.");
  app.add_flag("--fullscreen", line.fullscreen, "Fill the screen");
  app.add_option("--data-dir", line.dataDir, "Where the saves live; by default $XDG_DATA_HOME/kolvash");
  app.add_flag("--verbose", line.verbose, "Print the game's log");
  app.add_option("--seed", line.seed, "Seed of the random generator");
  app.add_option("--ca", line.caFile, "A certificate to trust for the server")->check(CLI::ExistingFile);
  app.add_option("--device-id", line.deviceId,
                 "How the server knows this device; by default one made at random and kept in "
                 "$XDG_CONFIG_HOME/kolvash");
  // Applies only to options added after it: the help shows the defaults of the settings below, but
  // not the random seed above.
  app.option_defaults()->always_capture_default();
  addSettings(app, line.settings);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // Success is itself a ParseError, so it has to be caught first; otherwise asking for help
    // would end as an error.
    app.exit(help);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(std::string(error.what()) + " (see --help)");
  }
  // An empty --data-dir counts as not given.
  if (line.dataDir.empty()) line.dataDir = defaultDataDir();
  return line;
}

std::string deviceIdOf(const CommandLine& line, const Store& progress,
                       const std::function<void(const std::string&)>& tell) {
  // The flag wins before anything is looked up or kept.
  if (!line.deviceId.empty()) return line.deviceId;
  // An earlier version kept the identifier in the saves alone, with its mark. A data folder that
  // outlived its identifier so still finds its record on the server.
  const std::string earlier = unmarkedDeviceId(progress.getString(keys::deviceUniqueIdentifier));
  KeptDeviceId kept = keptDeviceId(configDir(line.dataDir), line.dataDir, earlier);
  for (const std::string& notice : kept.notices) tell(notice);
  return kept.id;
}

}  // namespace kolvash
