#include <thread>

#include "online/online_support.h"
#include "platform/desktop/https.h"

namespace kolvash {
namespace {

class StandInServer : public testing::Test {
protected:
  std::string ask(const char* path, FormFields fields) {
    return server.game.answer({true, path, fields}).text;
  }
  std::string account(const char* path, const char* pass, const char* device, const char* gameData = "") {
    const char* phone = *pass ? "0912'; DROP TABLE accounts; --" : "";
    return ask(
        path, {{"phone", phone}, {"pass", pass}, {"deviceUniqueIdentifier", device}, {"gameData", gameData}});
  }

  StandIn server;
};

TEST_F(StandInServer, AnAccountsRecordChangesOnlyWithItsPassword) {
  EXPECT_EQ(account(paths::updateInfo, "sesame", "A"), "1");
  EXPECT_EQ(account(paths::setData, "sesame", "A", "[mine]"), "1");
  EXPECT_EQ(account(paths::setData, "guess", "A", "[thief]"), "2");
  EXPECT_EQ(account(paths::checkAccount, "", "A"), "[mine]1");
  EXPECT_EQ(account(paths::setData, "", "A", "[new game]"), "1");
  EXPECT_EQ(account(paths::loadDataRetrive, "guess", ""), "4");

  EXPECT_EQ(account(paths::updateInfo, "sesame", "B"), "4") << "before a recovery";
  EXPECT_EQ(account(paths::loadDataRetrive, "sesame", ""), "[mine]");
  EXPECT_EQ(account(paths::updateInfo, "guess", "B"), "4");
  EXPECT_EQ(account(paths::updateInfo, "sesame", "B"), "0");

  const std::string files =
      contentsOf(server.folder.file("server.db")) + contentsOf(server.folder.file("server.db-wal"));
  EXPECT_NE(files.find("$argon2id$"), files.npos);
  EXPECT_EQ(files.find("sesame"), files.npos);
}

TEST_F(StandInServer, ADeviceEntersOneFriendsCodeAndNeverItsOwn) {
  const std::string code = ask(paths::getInvitedCodeNew, {{"uniqcode", "A"}});
  EXPECT_EQ(ask(paths::getInvitedCodeNew, {{"uniqcode", "A"}}), code);
  const auto enter = [&](const char* device, const std::string& entered) {
    return ask(paths::setInvitedCode, {{"uniqcode", device}, {"invitedCode", entered}});
  };
  EXPECT_EQ(enter("A", code), "3");
  EXPECT_EQ(enter("B", "1234567890"), "3");
  EXPECT_EQ(enter("B", code), "1");
  EXPECT_EQ(enter("B", code), "2");
}

TEST_F(StandInServer, TakesLongFormsIntactAndRefusesHugeOrUnknownRequests) {
  const DriverOptions address = server.device("A");
  const auto network = openHttps({address.server, address.caFile});
  const auto post = [&](const char* path, const std::string& gameData) {
    const auto request =
        network->post(address.server + path, {{"deviceUniqueIdentifier", "A"}, {"gameData", gameData}});
    for (; !request->done; std::this_thread::sleep_for(std::chrono::milliseconds(1))) network->poll();
    return *request;
  };
  const std::string longSave = "a+b &c=%41 کلواش" + std::string(20'000, ',');
  EXPECT_EQ(post(paths::setData, longSave).text, "1");
  EXPECT_NE(post(paths::setData, std::string(server::Listener::maxRequestBytes, 'x')).error, "");
  EXPECT_EQ(post(paths::checkAccount, "").text, longSave + "1");
  EXPECT_THAT(post("/key.pem", "").error, testing::HasSubstr("404"));
}

}  // namespace
}  // namespace kolvash
