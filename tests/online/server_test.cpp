/*
 * Exercises the game's server at two depths. Rules about accounts, invitations and quotas are
 * mostly checked by handing requests straight to the server's answer method, which lets a test
 * invent client addresses. Pacing, request heads and body lengths are checked over HTTPS on
 * loopback, with the game's own client or a raw one that can send malformed heads. Each fixture
 * test starts with a fresh server, while the folder tests first prepare a database on disk and
 * then open a server on it. Replies are short codes whose meaning depends on the path, so the same
 * digit can mean different things in two tests.
 */
#include <thread>

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "online/invited_script.h"
#include "online/loopback_client.h"
#include "online/online_support.h"
#include "platform/desktop/https.h"

namespace kolvash {
namespace {

class StandInServer : public testing::Test {
protected:
  // Skips the network and names no client address, so what depends on the address has to be tested
  // with a request built by hand or through a real connection.
  std::string ask(const char* path, FormFields fields) {
    return server.game.answer({true, path, fields}).text;
  }
  std::string account(const char* path, const char* pass, const char* device, const char* gameData = "") {
    // The quotes and the SQL in the number would break a statement that had it spliced into its
    // text, so each account call also checks that it is bound as a value. An empty password sends
    // an empty number too, which makes the request one from a device without an account.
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
  // The reply is the record with "1" appended, so "[mine]" comes back as "[mine]1"; a device
  // without a record gets a bare "0".
  EXPECT_EQ(account(paths::checkAccount, "", "A"), "[mine]1");
  // Accepted because no account is named, yet the account's record stays "[mine]", as the recovery
  // below shows.
  EXPECT_EQ(account(paths::setData, "", "A", "[new game]"), "1");
  EXPECT_EQ(account(paths::loadDataRetrive, "guess", ""), "4");

  // The order of these four matters: device B is refused even with the right password until a
  // recovery with that password has succeeded, and after it a wrong password is still refused.
  EXPECT_EQ(account(paths::updateInfo, "sesame", "B"), "4") << "before a recovery";
  EXPECT_EQ(account(paths::loadDataRetrive, "sesame", ""), "[mine]");
  EXPECT_EQ(account(paths::updateInfo, "guess", "B"), "4");
  EXPECT_EQ(account(paths::updateInfo, "sesame", "B"), "0");

  // SQLite may still hold recent writes in the write-ahead log, so the main file alone could miss
  // them. Finding the hash marker first proves that the account is in these bytes; without it, the
  // search for the plain password would also pass on empty files.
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
  // Refusals don't use up a device's one entry: B gets "3" for a code nobody was given, then "1"
  // for a real one, and "2" once it has entered one.
  EXPECT_EQ(enter("A", code), "3");
  EXPECT_EQ(enter("B", "1234567890"), "3");
  EXPECT_EQ(enter("B", code), "1");
  EXPECT_EQ(enter("B", code), "2");
}

TEST_F(StandInServer, ACodeTakesAsManyFriendsAsTheRewardTableHasRows) {
  // Tiers count from zero, so the last tier plus one is the number of rows. Changing the table
  // without the server's limit stops the build here.
  static_assert(server::GameServer::friendsPerCode == InvitedScript::lastTier + 1);
  const DriverOptions address = server.device("A");
  const auto post = [&](const char* path, const FormFields& fields) {
    return postForm(address.server, address.caFile, path, fields).body;
  };
  const std::string code = post(paths::getInvitedCodeNew, {{"uniqcode", "inviter"}});
  int accepted = 0;
  // Each entry needs a device name of its own, since a device can enter one code. Fifty is well
  // past the six that the status below expects.
  for (int device = 0; device < 50; ++device) {
    accepted += post(paths::setInvitedCode,
                     {{"uniqcode", "made-up " + std::to_string(device)}, {"invitedCode", code}}) == "1";
  }
  EXPECT_EQ(accepted, server::GameServer::friendsPerCode);

  const auto status = [&] { return post(paths::getCountInvitedStatus, {{"inviteCode", code}}); };
  const auto counts = [](int received, int due) {
    // Doubled braces are literal ones in a format string, so counts(2, 4) gives
    // {"countRewardReceived":[{"count1":"2"}],"countRewardNotReceived":[{"count1":"4"}]}.
    return fmt::format(
        R"({{"countRewardReceived":[{{"count1":"{}"}}],"countRewardNotReceived":[{{"count1":"{}"}}]}})",
        received, due);
  };
  EXPECT_EQ(status(), counts(0, 6));
  // Only what was due is marked. A report of more than that was taken before and its answer lost, so it
  // marks nothing and is answered with its own count, which ends the game's repeating it.
  const auto collected = [&](const std::string& count) {
    return post(paths::changeInvitedStatus, {{"inviteCode", code}, {"count", count}});
  };
  // Of six due, two are marked and four remain. The 50 exceeds those four, so it is echoed and
  // marks nothing, leaving counts(2, 4).
  EXPECT_EQ(collected("2"), "2");
  EXPECT_EQ(collected("50"), "50");
  EXPECT_EQ(status(), counts(2, 4));
  // A negative, a word, a number too large for 64 bits and an empty count get an empty answer and
  // mark nothing, since exactly four are still due for the next line.
  for (const char* nonsense : {"-1", "x", "99999999999999999999", ""}) EXPECT_EQ(collected(nonsense), "");
  EXPECT_EQ(collected("4"), "4");
  EXPECT_EQ(collected("1"), "1");
  EXPECT_EQ(status(), counts(6, 0));
}

// Adds up whatever lies under the folder, including the database's side files, so the bound holds
// for the disk space taken and not just for the main file.
std::uintmax_t bytesIn(const std::string& folder) {
  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.is_regular_file()) bytes += file.file_size();
  }
  return bytes;
}

TEST_F(StandInServer, HugeCommentsLeaveItUpAndItsFolderWithinBounds) {
  const DriverOptions address = server.device("A");
  // 300 comments of 200 KiB come to about 59 MiB, so storing them, or logging them in the folder,
  // would show in its size.
  const std::string huge(200 * 1024, 'x');
  int refused = 0;
  for (int comment = 0; comment < 300; ++comment) {
    refused +=
        postForm(address.server, address.caFile, paths::insertComment, {{"comment", huge}}).status == 413;
  }
  EXPECT_EQ(refused, 300);
  EXPECT_EQ(postForm(address.server, address.caFile, paths::checkAccount, {{deviceField, "A"}}).body, "0");
  EXPECT_LT(bytesIn(server.folder.path()), server::GameServer::folderBytes);
}

TEST_F(StandInServer, CommentsAndRecordsKeepToTheirQuotas) {
  using server::GameServer;
  // Calls the server directly because the test must choose the sender's address; over loopback
  // they would all share one.
  const auto comment = [&](const std::string& from, std::size_t bytes) {
    return server.game.answer({true, paths::insertComment, {{"comment", std::string(bytes, 'c')}}, from})
        .status;
  };
  EXPECT_EQ(comment("10.0.0.1", GameServer::commentBytes + 1), 413);
  // The oversized comment above was refused without counting towards the day's quota, or the last
  // of these would fail.
  for (int sent = 0; sent < GameServer::commentsPerAddressAndDay; ++sent) {
    ASSERT_EQ(comment("10.0.0.1", GameServer::commentBytes), 200);
  }
  EXPECT_EQ(comment("10.0.0.1", 10), 429);
  // Continues from the first address's comments. Moving to the next address whenever the total
  // reaches a multiple of the daily quota means that no address goes over its own, so the refusal
  // that ends the loop comes from the bound on all comments together.
  int accepted = GameServer::commentsPerAddressAndDay;
  for (int from = 2;
       from < 100 && comment("10.0.0." + std::to_string(from), GameServer::commentBytes) == 200;) {
    if (++accepted % GameServer::commentsPerAddressAndDay == 0) ++from;
  }
  EXPECT_EQ(accepted, GameServer::commentBytesInAll / GameServer::commentBytes);

  const auto save = [&](const std::string& device, std::size_t bytes) {
    return ask(paths::setData, {{deviceField, device}, {"gameData", std::string(bytes, 's')}});
  };
  EXPECT_EQ(save("big", GameServer::recordBytes + 1), "2");
  int saved = 0;
  while (saved < 1000 && save("made-up " + std::to_string(saved), GameServer::recordBytes) == "1") ++saved;
  // A range and not an exact count, because rows and pages take space beyond the records
  // themselves and part of the room is held back from new devices.
  EXPECT_LE(saved, GameServer::databaseBytes / GameServer::recordBytes);
  EXPECT_GT(saved, GameServer::databaseBytes / GameServer::recordBytes / 2);
  // A device that has its room keeps it.
  EXPECT_EQ(save("made-up 0", GameServer::recordBytes), "1");
  EXPECT_EQ(ask(paths::checkAccount, {{deviceField, "someone"}}), "0");
  EXPECT_LT(bytesIn(server.folder.path()), GameServer::folderBytes);

  // One device registers a new number each time. The limit counts accounts per device, so the
  // number after the last allowed one gets "3" although nobody has used it.
  const auto registration = [&](int number) {
    return ask(paths::updateInfo,
               {{"phone", "0912000000" + std::to_string(number)}, {"pass", "pass"}, {deviceField, "A"}});
  };
  for (int number = 0; number < GameServer::accountsPerDevice; ++number) EXPECT_EQ(registration(number), "1");
  EXPECT_EQ(registration(GameServer::accountsPerDevice), "3");
}

// New devices may fill the records' room only up to what is held back for those already kept.
TEST_F(StandInServer, RecordsAlreadyKeptCanGrowWhenNewOnesFillTheRoom) {
  using server::GameServer;
  // The phone is sent only along with a password, so one helper saves both for an account and for
  // a bare device.
  const auto save = [&](const std::string& device, std::size_t bytes, const char* pass = "") {
    return ask(paths::setData, {{deviceField, device},
                                {"phone", *pass ? "09121234567" : ""},
                                {"pass", pass},
                                {"gameData", std::string(bytes, 's')}});
  };
  ASSERT_EQ(ask(paths::updateInfo, {{"phone", "09121234567"}, {"pass", "pass"}, {deviceField, "owner"}}),
            "1");
  // Both records are kept at ten bytes before the room fills, so that growing them to the full
  // size later needs room that new devices couldn't take.
  ASSERT_EQ(save("owner", 10, "pass"), "1");
  ASSERT_EQ(save("player", 10), "1");
  int saved = 0;
  while (saved < 1000 && save("made-up " + std::to_string(saved), GameServer::recordBytes) == "1") ++saved;
  // Makes sure that a refusal ended the loop and not its counter; otherwise the room wouldn't be
  // full and the checks below would prove nothing.
  ASSERT_LT(saved, 1000);

  EXPECT_EQ(save("player", GameServer::recordBytes), "1");
  EXPECT_EQ(save("owner", GameServer::recordBytes, "pass"), "1");
  // Ten bytes are refused to a device without a record just after two kept records grew by far
  // more: what is refused is a new row, not a size. New codes and comments are turned away
  // likewise.
  EXPECT_EQ(save("newcomer", 10), "2");
  EXPECT_EQ(ask(paths::getInvitedCodeNew, {{"uniqcode", "newcomer"}}), "4");
  EXPECT_EQ(server.game.answer({true, paths::insertComment, {{"comment", "خوب"}}, "10.0.0.1"}).status, 507);
  EXPECT_EQ(ask(paths::checkAccount, {{deviceField, "player"}}),
            std::string(GameServer::recordBytes, 's') + "1");
}

// Once new devices have filled the room, saves of kept records go on: unchanged or smaller ones are always
// taken, however often, and they don't push the measure of the room past its bound, also after a restart.
TEST(StandInFolder, AFullRoomStillTakesUnchangedAndSmallerSaves) {
  using server::GameServer;
  TemporaryFolder folder;
  // Measures the pages in use through a second connection. SQLite keeps freed pages in the file
  // for reuse, so the file's size would overstate it: 100 pages of 4096 bytes with 10 of them free
  // count as 368,640 bytes.
  const auto used = [&] {
    Database look(folder.file("server.db"));
    const auto size = [&](const char* pragma) { return std::stoul(look.run(pragma)[0][0]); };
    return (size("PRAGMA page_count") - size("PRAGMA freelist_count")) * size("PRAGMA page_size");
  };
  const auto save = [](GameServer& game, const std::string& device, std::size_t bytes, char fill = 's') {
    return game
        .answer({true, paths::setData, {{deviceField, device}, {"gameData", std::string(bytes, fill)}}})
        .text;
  };
  // Holds the size of each device's last accepted record, with the index as the device's number.
  // It must change only after an accepted save, or the later rounds would ask for growth instead
  // of an unchanged save.
  std::vector<std::size_t> kept;
  const auto name = [](std::size_t device) { return "made-up " + std::to_string(device); };
  {
    // Lives in its own block so that it is destroyed, and its hold on the folder released, before
    // the second server opens the same files.
    GameServer game(folder.path(), folder.file("offers.json"));
    // Half-size records leave each device room to grow under its own limit.
    while (kept.size() < 1000 && save(game, name(kept.size()), GameServer::recordBytes / 2) == "1") {
      kept.push_back(GameServer::recordBytes / 2);
    }
    ASSERT_LT(kept.size(), 1000);
    // The kept records grow into the room held back for them until it is full, to the last few bytes.
    for (const std::size_t step : {GameServer::recordBytes / 2, std::size_t{4096}, std::size_t{256}}) {
      for (std::size_t device = 0; device < kept.size(); ++device) {
        // A record that would pass its own limit is skipped, while a refusal below ends the pass
        // for this step. Smaller steps then fill the gap that a larger one couldn't: after half a
        // record no longer fits, 4096 bytes may, and then 256.
        if (kept[device] + step > GameServer::recordBytes) continue;
        if (save(game, name(device), kept[device] + step) != "1") break;
        kept[device] += step;
      }
    }
    // Rewriting a record may need new pages before the old ones are freed. Repeating the round
    // shows whether such use adds up until a save that changes nothing is refused.
    for (int again = 0; again < 3; ++again) {
      for (std::size_t device = 0; device < kept.size(); ++device) {
        ASSERT_EQ(save(game, name(device), kept[device]), "1")
            << "round " << again << ", device " << device << ", " << used() << " bytes used";
      }
    }
    EXPECT_LE(used(), GameServer::databaseBytes);
  }
  GameServer game(folder.path(), folder.file("offers.json"));
  EXPECT_EQ(save(game, "made-up 0", GameServer::recordBytes), "1");
  EXPECT_EQ(save(game, "made-up 1", 10), "1");
  // Device 1 has just shrunk to ten bytes, but the room it gave up isn't open to a newcomer.
  EXPECT_EQ(save(game, "newcomer", 10), "2");
  EXPECT_LE(used(), GameServer::databaseBytes);
}

// Every request that writes names a device, a number or a code of the client's choosing, as long as it likes.
TEST_F(StandInServer, LongNamesFillNoMoreThanTheRecordsRoom) {
  ASSERT_EQ(ask(paths::setData, {{deviceField, "mine"}, {"gameData", "[1]"}}), "1");
  const std::string code = ask(paths::getInvitedCodeNew, {{"uniqcode", "inviter"}});
  // The letter keeps the kinds of names apart and the index makes each one distinct, so no request
  // merely repeats an earlier row. At 200 KiB each, 250 names come to nearly 49 MiB.
  const auto named = [](char kind, int index) {
    return std::string(200 * 1024, kind) + std::to_string(index);
  };
  // The first fills the room, and each of the others then tries its own kind of row.
  struct Write {
    const char* path;
    int count;
    std::function<FormFields(int)> fields;
  };
  const Write writes[] = {
      {paths::getInvitedCodeNew, 250,
       [&](int index) {
         return FormFields{{"uniqcode", named('d', index)}};
       }},
      {paths::setInvitedCode, 3,
       [&](int index) {
         return FormFields{{"uniqcode", named('f', index)}, {"invitedCode", code}};
       }},
      {paths::updateInfo, 3,
       [&](int index) {
         return FormFields{{"phone", named('p', index)}, {"pass", "pass"}, {deviceField, named('n', index)}};
       }},
  };
  for (const auto& write : writes) {
    SCOPED_TRACE(write.path);
    for (int index = 0; index < write.count; ++index) {
      // The replies aren't compared, since where the room runs out isn't fixed here. What matters
      // is that a full database gives an answer and not an exception.
      EXPECT_NO_THROW(server.game.answer({true, write.path, write.fields(index)}));
    }
  }
  // A device that had entered a code would get "2", so "3" also shows that the earlier try with
  // this name left no row.
  EXPECT_EQ(ask(paths::setInvitedCode, {{"uniqcode", named('f', 0)}, {"invitedCode", code}}), "3");
  EXPECT_EQ(ask(paths::setData, {{deviceField, "mine"}, {"gameData", "[2]"}}), "1");
  EXPECT_EQ(ask(paths::checkAccount, {{deviceField, "mine"}}), "[2]1");
  EXPECT_LT(bytesIn(server.folder.path()), server::GameServer::folderBytes);
}

TEST_F(StandInServer, EachRefusalSaysSoInOneLineWithoutThePassword) {
  const std::string password = "the owner's secret";
  // Through the server, which names the client's address.
  const auto address = server.device("A");
  // Hides the fixture's helper of the same name, so that the requests below travel over a
  // connection.
  const auto ask = [&](const char* path, const FormFields& fields) {
    return postForm(address.server, address.caFile, path, fields).body;
  };
  ASSERT_EQ(ask(paths::updateInfo, {{"phone", "09121234567"}, {"pass", password}, {deviceField, "A"}}), "1");
  // Starts after the registration, so that its output isn't counted. Capturing works because the
  // server runs in this process.
  testing::internal::CaptureStderr();
  for (int guess = 0; guess <= server::Pacing::freeFailures + 1; ++guess) {
    // The wrong guess contains the right password, so a log line that quoted a failed password
    // would be caught as well.
    ask(paths::loadDataRetrive, {{"phone", "09121234567"}, {"pass", password + " or a guess"}});
  }
  ask(paths::setData, {{"phone", "09121234567"},
                       {"pass", password},
                       {deviceField, "A"},
                       {"gameData", std::string(server::GameServer::recordBytes + 1, 'x')}});
  // The filler alone fills the allowed size, so the password in front makes the comment too long,
  // and quoting its beginning would reveal it.
  ask(paths::insertComment, {{"comment", password + std::string(server::GameServer::commentBytes, 'c')}});
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("secret")));
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
  // And each names the address it came from.
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) EXPECT_THAT(line, testing::HasSubstr(" from 127.0.0.1"));
}

// Every program on the machine shares the game's address, so guesses at other numbers from it shut out no
// owner, while a burst at one number still shuts that number.
TEST_F(StandInServer, GuessesAtOtherNumbersFromTheGamesAddressShutOutNoOwner) {
  const DriverOptions address = server.device("A");
  const auto post = [&](const char* path, const FormFields& fields) {
    return postForm(address.server, address.caFile, path, fields).body;
  };
  constexpr int owners = 5;
  // Gives the phone number for the field "phone" and the device name for another, so that
  // registration, saving and recovery agree on each owner: index 3 is 09125550003 and "owner 3".
  const auto owner = [](const char* field, int index) {
    return std::string_view(field) == "phone" ? fmt::format("0912555000{}", index)
                                              : fmt::format("owner {}", index);
  };
  for (int index = 0; index < owners; ++index) {
    ASSERT_EQ(
        post(paths::updateInfo,
             {{"phone", owner("phone", index)}, {"pass", "right"}, {deviceField, owner("device", index)}}),
        "1");
  }
  // Nine failures from one address, each at another number: padding to seven digits turns guess 3
  // into 09130000003.
  for (int guess = 0; guess < 9; ++guess) {
    EXPECT_EQ(post(paths::loadDataRetrive, {{"phone", fmt::format("0913{:07}", guess)}, {"pass", "guess"}}),
              "4");
  }
  int saved = 0, restored = 0;
  for (int index = 0; index < owners; ++index) {
    saved += post(paths::setData, {{"phone", owner("phone", index)},
                                   {"pass", "right"},
                                   {deviceField, owner("device", index)},
                                   {"gameData", "[mine]"}}) == "1";
    restored +=
        post(paths::loadDataRetrive, {{"phone", owner("phone", index)}, {"pass", "right"}}) == "[mine]";
  }
  EXPECT_EQ(saved, owners);
  EXPECT_EQ(restored, owners);

  // Comes last because it shuts the first owner's number. The loop makes two guesses more than are
  // free, and afterwards even the right password gets the same "4" as a wrong one.
  for (int guess = 0; guess <= server::Pacing::freeFailures + 1; ++guess) {
    EXPECT_EQ(post(paths::loadDataRetrive, {{"phone", owner("phone", 0)}, {"pass", "guess"}}), "4");
  }
  EXPECT_EQ(post(paths::loadDataRetrive, {{"phone", owner("phone", 0)}, {"pass", "right"}}), "4")
      << "a burst at one number shuts it";
}

// With the comments that it holds already counted.
TEST(StandInFolder, TakesCommentsIntoAFolderOfAnEarlierVersion) {
  for (const auto& [held, status] :
       {std::pair<std::size_t, int>{0, 200}, {server::GameServer::commentsInAll, 507}}) {
    SCOPED_TRACE(held);
    TemporaryFolder folder;
    Database earlier(folder.file("server.db"));
    earlier.run(
        "CREATE TABLE comments (received TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP, comment TEXT NOT NULL)");
    // The recursion always yields its first row, so the outer condition is what leaves the table
    // empty when nothing is held; for 3 it inserts rows 0, 1 and 2. The casts matter because the
    // number is passed as text, and SQLite sorts every integer before any text, so an uncast
    // comparison would never end the recursion.
    earlier.run(
        "INSERT INTO comments (comment) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n"
        " WHERE i + 1 < CAST(?1 AS INTEGER)) SELECT '' FROM n WHERE i < CAST(?1 AS INTEGER)",
        std::to_string(held));
    // The comments in the table are empty, so it is their number and not their bytes that brings
    // the 507.
    server::GameServer game(folder.path(), folder.file("offers.json"));
    EXPECT_EQ(game.answer({true, paths::insertComment, {{"comment", "خوب"}}, "10.0.0.1"}).status, status);
  }
}

// Comments from ever-new addresses stop at their number, however short they are.
TEST_F(StandInServer, CommentsStopAtTheirNumberAsWellAsTheirBytes) {
  using server::GameServer;
  std::size_t taken = 0;
  for (std::size_t from = 0; from < GameServer::commentsInAll + 10; ++from) {
    // Each comment has a new address and no text, which leaves both the daily quota and the byte
    // quota out of play. Number 251 comes from 10.0.1.1.
    const server::Request comment{
        true, paths::insertComment, {{"comment", ""}}, fmt::format("10.0.{}.{}", from / 250, from % 250)};
    taken += server.game.answer(comment).status == 200;
  }
  EXPECT_EQ(taken, GameServer::commentsInAll);
}

// An earlier version let a code take any number of friends.
TEST(StandInFolder, TakesNoFurtherFriendForACodeThatHasMoreThanItsShare) {
  TemporaryFolder folder;
  {
    Database earlier(folder.file("server.db"));
    earlier.run("CREATE TABLE invite_codes (device TEXT PRIMARY KEY, code TEXT NOT NULL UNIQUE)");
    earlier.run(
        "CREATE TABLE invitations (device TEXT PRIMARY KEY, code TEXT NOT NULL, rewarded INTEGER NOT NULL "
        "DEFAULT 0)");
    earlier.run("INSERT INTO invite_codes VALUES ('inviter', '9512345678')");
    // Inserts one friend more than the share, so a limit that looked only for the exact number
    // would let another in.
    for (int friendNumber = 0; friendNumber <= server::GameServer::friendsPerCode; ++friendNumber) {
      earlier.query("INSERT INTO invitations (device, code) VALUES (?, '9512345678')",
                    {"made-up " + std::to_string(friendNumber)});
    }
  }
  server::GameServer game(folder.path(), folder.file("offers.json"));
  EXPECT_EQ(
      game.answer({true, paths::setInvitedCode, {{"uniqcode", "late"}, {"invitedCode", "9512345678"}}}).text,
      "3");
}

TEST_F(StandInServer, TakesLongFormsIntactAndRefusesHugeOrUnknownRequests) {
  const DriverOptions address = server.device("A");
  const auto network = openHttps({address.server, address.caFile});
  const auto post = [&](const char* path, const std::string& gameData) {
    const auto request =
        network->post(address.server + path, {{"deviceUniqueIdentifier", "A"}, {"gameData", gameData}});
    // The request advances only when the client is polled, so waiting for it without polling would
    // never end.
    for (; !request->done; std::this_thread::sleep_for(std::chrono::milliseconds(1))) network->poll();
    return *request;
  };
  // The plus, ampersand, equals sign and "%41" have a meaning of their own in a form. Escaped or
  // decoded wrongly, they would come back as a space, a split field or an "A".
  const std::string longSave = "a+b &c=%41 کلواش" + std::string(20'000, ',');
  EXPECT_EQ(post(paths::setData, longSave).text, "1");
  // The value alone has the size of the largest request, so its field name and the other field
  // push it over. The next check shows that the refusal left the stored record as it was.
  EXPECT_NE(post(paths::setData, std::string(server::Listener::maxRequestBytes, 'x')).error, "");
  EXPECT_EQ(post(paths::checkAccount, "").text, longSave + "1");
  EXPECT_THAT(post("/key.pem", "").error, testing::HasSubstr("404"));
}

TEST_F(StandInServer, TurnsAwayAHeadOfTooManyLinesOrBytes) {
  const DriverOptions address = server.device("A");
  const auto status = [&](std::size_t lines, std::size_t lineBytes) {
    LoopbackClient client(address.server, address.caFile);
    if (!client.handshake()) return std::string("no handshake");
    std::string head = std::string("POST ") + paths::checkAccount + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // The request line and Host come before the filler and two content headers after it, so the
    // head has exactly the given number of lines: 9 means five fillers. It must be at least 2,
    // since the subtraction is unsigned.
    for (std::size_t line = 2; line < lines - 2; ++line) {
      head += fmt::format("X-{}: {}\r\n", line, std::string(lineBytes, 'v'));
    }
    head += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 24\r\n\r\n";
    client.send(head + "deviceUniqueIdentifier=A");
    return client.replyWithin(std::chrono::seconds(5)).substr(0, 12);
  };
  // Within the bounds the headers that nothing acts on are ignored, and beyond them the head is turned away
  // for its size.
  using server::Listener;
  EXPECT_EQ(status(Listener::headLines, 10), "HTTP/1.1 200");
  EXPECT_EQ(status(Listener::headLines + 1, 10), "HTTP/1.1 431");
  // Five fillers take five eighths of the byte bound. Twelve lines mean eight fillers, whose
  // values take up about the whole bound before names and other headers are added.
  EXPECT_EQ(status(9, Listener::headBytes / 8), "HTTP/1.1 200");
  EXPECT_EQ(status(12, Listener::headBytes / 8), "HTTP/1.1 431");
}

// Only a length of digits within the bound is taken, and anything else is answered at once, not read on.
TEST_F(StandInServer, TurnsAwayAtOnceALengthOfAnythingButDigitsWithinTheBound) {
  const DriverOptions address = server.device("A");
  const std::string form = "deviceUniqueIdentifier=A";
  // The first three would become huge or zero in 64-bit arithmetic: 18446744073709551616 is 2^64
  // and wraps to 0. The last four hold the form's true length of 24 but aren't plain digits.
  for (const std::string length :
       {"-1", "18446744073709551616", "18446744073709551615", "262145", "+24", "0x18", "24 24", "24,24"}) {
    SCOPED_TRACE(length);
    LoopbackClient client(address.server, address.caFile);
    ASSERT_TRUE(client.handshake());
    client.send(std::string("POST ") + paths::checkAccount +
                " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                "Content-Length: " +
                length + "\r\n\r\n" + form);
    const auto started = std::chrono::steady_clock::now();
    // Just 24 bytes of body are sent, so a server that waited for the rest of a longer one would
    // run out this second.
    EXPECT_EQ(client.replyWithin(std::chrono::seconds(1)).substr(0, 12), "HTTP/1.1 400");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1100));
  }
}

// The game sends a form of a known length, or asks for the time, with a few headers; each of these asks the
// library for work of its own, and is turned away before any of it is done, while a header that nothing acts
// on is ignored, as from a proxy or another client.
TEST_F(StandInServer, TurnsAwayAtTheDoorWhatTheGameNeverSends) {
  const DriverOptions address = server.device("A");
  const std::string form = "deviceUniqueIdentifier=A";
  const auto post = [&](const std::string& headers, const std::string& body) {
    return std::string("POST ") + paths::checkAccount + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers +
           "\r\n" + body;
  };
  // Type and length are already right here, so the added header is the one thing that can change
  // the answer.
  const auto formWith = [&](const std::string& headers) {
    return post("Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                    std::to_string(form.size()) + "\r\n" + headers,
                form);
  };
  // Ends without the blank line that closes a head, so each use can add headers and must then
  // close it itself.
  const std::string time =
      std::string("GET ") + paths::time + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n";
  struct Case {
    const char* what;
    std::string request;
    const char* status;
  };
  const Case cases[] = {
      {"the game's form", formWith("Accept: */*\r\nConnection: close\r\n"), "200"},
      {"the game's question", time + "\r\n", "200"},
      {"a body in chunks",
       post("Content-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n",
            fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", form.size(), form)),
       "411"},
      {"a body of no length", post("Content-Type: application/x-www-form-urlencoded\r\n", form), "411"},
      {"a compressed body", formWith("Content-Encoding: br\r\n"), "415"},
      {"a body that is no form",
       post("Content-Type: text/plain\r\nContent-Length: " + std::to_string(form.size()) + "\r\n", form),
       "415"},
      {"a multipart form",
       post("Content-Type: multipart/form-data; boundary=b\r\nContent-Length: 4\r\n", "--b-"), "415"},
      {"a range of the answer", formWith("Range: bytes=0-1\r\n"), "416"},
      {"a range of the time", time + "Range: bytes=-,-,-\r\n\r\n", "416"},
      {"a header that nothing acts on", formWith("X-Forwarded-For: 10.0.0.1\r\nUser-Agent: curl/7.88\r\n"),
       "200"},
      {"a repeated length", formWith("Content-Length: 0\r\n"), "400"},
      {"a question with a body", time + "Content-Length: 4\r\n\r\nbody", "400"},
      {"another expectation", formWith("Expect: 200-ok\r\n"), "400"},
      {"another method", "PUT / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n", "400"},
  };
  for (const auto& [what, request, status] : cases) {
    // A new connection for each case, so that a reply or a closed connection from one refusal
    // can't affect the next.
    LoopbackClient client(address.server, address.caFile);
    ASSERT_TRUE(client.handshake()) << what;
    client.send(request);
    EXPECT_EQ(client.replyWithin(std::chrono::seconds(3)).substr(0, 12), std::string("HTTP/1.1 ") + status)
        << what;
  }

  // A wish for a compressed answer, which browsers and proxies send, is answered as it is.
  {
    LoopbackClient client(address.server, address.caFile);
    ASSERT_TRUE(client.handshake());
    client.send(time + "Accept-Encoding: br, gzip\r\n\r\n");
    std::string reply = client.replyWithin(std::chrono::seconds(3));
    EXPECT_EQ(reply.substr(0, 12), "HTTP/1.1 200");
    // Header names may come in either case, so the reply is lowered before the search, and after
    // the status check, which needs its capitals. The unsigned char matters because tolower is
    // undefined for negative values.
    std::transform(reply.begin(), reply.end(), reply.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(reply.find("content-encoding"), std::string::npos) << reply;
  }

  // The game's own client, with the largest record it may keep.
  const auto network = openHttps({address.server, address.caFile});
  const auto ask = [&](const std::shared_ptr<const WebRequest>& request) {
    for (; !request->done; std::this_thread::sleep_for(std::chrono::milliseconds(1))) network->poll();
    return *request;
  };
  const std::string record(server::GameServer::recordBytes, '7');
  EXPECT_EQ(
      ask(network->post(address.server + paths::setData, {{deviceField, "A"}, {"gameData", record}})).text,
      "1");
  EXPECT_EQ(ask(network->post(address.server + paths::checkAccount, {{deviceField, "A"}})).text,
            record + "1");
  EXPECT_FALSE(ask(network->get(address.server + paths::time)).text.empty());
}

}  // namespace
}  // namespace kolvash
