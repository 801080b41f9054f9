// kolvash-slow-peer FOLDER OFFERS SECONDS: the stand-in, each of whose answers takes SECONDS, for tests of
// the real program. It prints its address, keeps its certificate in FOLDER, and ends with SIGTERM.
#include <csignal>
#include <iostream>
#include <string>

#include "server/game_server.h"
#include "support/slow_peer.h"

int main(int argc, char** argv) try {
  using namespace kolvash;
  if (argc != 4) throw std::runtime_error("usage: kolvash-slow-peer FOLDER OFFERS SECONDS");
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  server::GameServer game(argv[1], argv[2]);
  const SlowPeer peer(
      server::ensureCertificate(argv[1]),
      [&](const server::Request& request) { return game.answer(request); },
      std::chrono::seconds(std::stoi(argv[3])));
  std::cout << peer.url() << std::endl;
  int received = 0;
  sigwait(&endings, &received);
} catch (const std::exception& error) {
  std::cerr << "kolvash-slow-peer: " << error.what() << '\n';
  return 1;
}
