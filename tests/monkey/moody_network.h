// The stand-in server behind a bad connection: an answer comes at once, or seconds late, or not at all.
#pragma once

#include <functional>

#include "drive/devices.h"
#include "engine/random.h"
#include "server/game_server.h"

namespace kolvash::monkey {

class MoodyNetwork : public Network {
public:
  /// `time` is what the server's clock says.
  MoodyNetwork(server::GameServer& server, std::function<Moment()> time, std::uint64_t seed)
      : server_(server), time_(std::move(time)), random_(seed) {}

  bool reachable() const override { return true; }
  std::shared_ptr<const WebRequest> get(const std::string& url) override;
  std::shared_ptr<const WebRequest> post(const std::string& url, const FormFields& fields) override;
  void poll() override;

private:
  struct Delayed {
    std::shared_ptr<WebRequest> request;
    WebRequest outcome;
    int frames;
  };
  std::shared_ptr<const WebRequest> delay(server::Reply reply);

  server::GameServer& server_;
  std::function<Moment()> time_;
  Random random_;
  std::vector<Delayed> delayed_;
};

}  // namespace kolvash::monkey
