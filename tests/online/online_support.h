// Servers for the online tests, real and scripted, and a player who knows the way to each panel.
#pragma once

#include <gmock/gmock.h>

#include <mutex>

#include "drive/driver.h"
#include "online/server_paths.h"
#include "server/game_server.h"
#include "server/listener.h"
#include "shell/keys.h"
#include "support/folders.h"

namespace kolvash {

/// The real stand-in on a free port. With `instead`, it answers every request with that.
class StandIn {
public:
  explicit StandIn(server::Listener::Handler instead = {});

  DriverOptions device(const std::string& id) const;
  void offer(int latestVersion, bool forced);
  /// The requests to a path so far.
  std::vector<server::Request> received(const std::string& path);

  TemporaryFolder folder;
  server::GameServer game{folder.path(), folder.file("offers.json")};

private:
  std::mutex mutex_;
  std::vector<server::Request> received_;
  server::CertificateFiles certificate_ = server::ensureCertificate(folder.path());
  server::Listener listener_;
};

/// Requests that stay open until the test answers them.
class HeldRequests {
public:
  struct Held {
    std::string url;
    FormFields fields;
    std::shared_ptr<WebRequest> request = std::make_shared<WebRequest>();

    void answer(std::string text) const { *request = {.done = true, .text = std::move(text)}; }
    void fail(std::string error) const { *request = {.done = true, .error = std::move(error)}; }
  };

  DriverOptions device();
  /// Oldest first.
  std::vector<Held> to(const std::string& path) const;

private:
  std::vector<Held> held_;
};

/// Has seen the tutorials and answered the prompts.
class Player : public Driver {
public:
  explicit Player(DriverOptions options = {});

  /// Launches the game, closing it first if it is open, and waits for the main scene to settle.
  void launch();
  void press(std::string_view path);
  void openFromSettings(std::string_view row);
  void fill(std::string_view field, std::string_view text);
  void registerAs(std::string_view phone, std::string_view password);
  void recover(std::string_view phone, std::string_view password);
  /// On the open phone.
  void dial(std::string_view code);
  /// Expects the message panel to say it, and closes the panel.
  void expectMessage(std::string_view text);

  int get(std::string_view key) { return store().getInt(key); }
  int accountState() { return game().plainStore().getInt(keys::plain::isAccount, -1); }
};

}  // namespace kolvash
