// kolvash-drive: the game without a window, played by commands on standard input.
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/commands.h"

// Exits with 0 when runCommands reports success or help was asked for, and with 1 when it reports
// failure or an exception ends the run. Errors go to standard error, which leaves standard output
// to the answers.
int main(int argc, char** argv) {
  kolvash::DriverOptions options;
  CLI::App app("Plays Kolvash without a window: one command a line, each answered by a line of JSON.");
  app.footer(
      "Commands: set KEY JSON, get KEY, clock Y,M,D,h,m,s, start, load SCENE, wait SECONDS, tap X Y,\n"
      "tap PATH, drag X1 Y1 X2 Y2, type TEXT, back, quit, hide, show, look, shot FILE, outbox, play "
      "[TAPS_A_SECOND]");
  app.add_option("--data-dir", options.dataDir, "Where the saves live; without it nothing is kept");
  app.add_option("--seed", options.seed, "Seed of the random generator");
  app.add_option("--server", options.server, "The game server; without it the network is unreachable");
  app.add_option("--ca", options.caFile, "A certificate to trust for the server")->check(CLI::ExistingFile);
  app.add_option("--device-id", options.deviceId, "The device identifier");
  app.add_flag("--console", options.console, "Put the log console into the scenes");
  try {
    app.parse(argc, argv);
    // Made after parsing, because the driver takes its own copy of the options, and inside the
    // try, so that a failed launch is reported too.
    kolvash::Driver driver(options);
    return kolvash::runCommands(driver, std::cin, std::cout) ? 0 : 1;
  } catch (const CLI::Success& help) {
    // A help request arrives as an exception that also derives from std::exception, so it has to
    // be caught first.
    return app.exit(help);
  } catch (const std::exception& error) {
    std::cerr << "kolvash-drive: " << error.what() << '\n';
    return 1;
  }
}
