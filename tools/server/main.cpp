// kolvash-server: a stand-in for the game server, for play and tests on one machine.
#include <sys/prctl.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <iostream>

#include "platform/desktop/files.h"
#include "server/game_server.h"
#include "server/listener.h"

int main(int argc, char** argv) try {
  using namespace kolvash;
  std::string dataDir;
  int port = 0;
  std::string offers = std::filesystem::path(bundledAssetDir()).replace_filename("offers.json");

  CLI::App app("A stand-in for Kolvash's game server. It prints its address once it is listening.");
  app.add_option("--data-dir", dataDir, "Folder for its records and for certificate.pem, the game's --ca")
      ->required();
  app.add_option("--port", port, "Port on 127.0.0.1; by default any free one")->check(CLI::Range(0, 65535));
  app.add_option("--offers", offers, "JSON file of the latest version and the gift codes")
      ->check(CLI::ExistingFile);
  app.add_flag_callback(
      "--stop-with-parent", [] { prctl(PR_SET_PDEATHSIG, SIGTERM); },
      "End when the process that started it ends");
  CLI11_PARSE(app, argc, argv);

  // Blocked before any thread starts, so that only the wait below sees them.
  sigset_t endings;
  sigemptyset(&endings);
  for (const int ending : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, ending);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  server::GameServer game(dataDir, offers);
  const server::Listener listener(server::ensureCertificate(dataDir), port,
                                  [&](const server::Request& request) { return game.answer(request); });
  // This also catches a parent that ended too early for --stop-with-parent to notice.
  if (!(std::cout << listener.url() << std::endl)) throw std::runtime_error("nobody reads the address");
  int received = 0;
  sigwait(&endings, &received);
} catch (const std::exception& error) {
  std::cerr << "kolvash-server: " << error.what() << '\n';
  return 1;
}
