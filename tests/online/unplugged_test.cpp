// With the network unplugged, or with nobody at the server's address, every wait that the player sees ends
// with a message, and the panel or phone that waited lets them go on.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "online/cafe_intent.h"
#include "online/online_support.h"

namespace kolvash {
namespace {

/// A port on 127.0.0.1 that was free a moment ago, so that a connection to it is refused.
int closedPort() {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{
      .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  socklen_t length = sizeof address;
  const bool bound = ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  ::close(socket);
  return bound ? ntohs(address.sin_port) : 9;
}

struct Network {
  const char* name;
  /// Empty for a device without a network.
  std::string server;
};

class Unplugged : public testing::TestWithParam<Network> {
protected:
  Unplugged() : player(DriverOptions{.server = GetParam().server}) {}

  Player player;
};

TEST_P(Unplugged, EveryWaitEndsWithAMessage) {
  struct Wait {
    const char* what;
    std::function<void()> ask;
    /// The player is told, and may go on.
    std::function<bool()> told;
  };
  const auto messaged = [&](const char* words) {
    return [&, words] { return player.visible("panelMessage") && player.shows(words); };
  };
  const char* offline = "اينترنت خود را چک نماييد";
  const Wait waits[] = {
      {"a registration", [&] { player.registerAs("09121234567", "open sesame"); }, messaged(offline)},
      {"a login", [&] { player.recover("09121234567", "open sesame"); }, messaged(offline)},
      {"a save",
       [&] {
         player.store().setString(keys::phoneNumber, "09121234567");
         player.store().setString(keys::pass, "open sesame");
         player.press("btnAccount");
         player.press("btnOptionalSave");
       },
       messaged(offline)},
      {"a comment",
       [&] {
         player.find<CafeIntent>().openPanelSendMessage();
         player.fill("inputComment", "عالی");
         player.press("btnSendComment");
       },
       messaged("لطفا اتصال اينترنت خود را چک نماييد")},
      {"a gift code",
       [&] {
         player.openFromSettings("btnGiftCode");
         player.dial("1");
       },
       [&] { return player.canTap("btnRetry") && player.canTap("giftsWindow/body/close"); }},
      // Last, since the panel stays for another try at every start until a code is taken.
      {"a friend's code",
       [&] {
         player.store().deleteKey(keys::cancelInvite);
         player.launch();
         player.fill("inputCode", "09812345678");
         player.tap("btnSend");
       },
       messaged(offline)},
  };
  for (const Wait& wait : waits) {
    SCOPED_TRACE(wait.what);
    player.launch();
    wait.ask();
    EXPECT_NO_THROW(player.waitUntil([&] { return wait.told() && !player.visible("panelWait"); }, 10));
  }
}

INSTANTIATE_TEST_SUITE_P(, Unplugged,
                         testing::Values(Network{"WithoutANetwork", ""},
                                         Network{"WithNobodyAtTheAddress",
                                                 "https://127.0.0.1:" + std::to_string(closedPort())}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolvash
