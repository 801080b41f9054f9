// The stand-in against hostile programs on the same machine. These take real time, so each runs on its own.
#include <brotli/encode.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "online/loopback_client.h"
#include "online/online_support.h"
#include "platform/desktop/https.h"

namespace kolvash {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// A figure of this process's /proc status, in kilobytes.
long statusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

class StandInUnderAttack : public testing::Test {
protected:
  /// The game's own request, and how long it took, waiting for at most `limit`.
  std::pair<WebRequest, Clock::duration> askAsTheGame(const char* path, const FormFields& fields,
                                                      Clock::duration limit = 15s) {
    const auto network = openHttps({address.server, address.caFile});
    const auto started = Clock::now();
    const auto request =
        fields.empty() ? network->get(address.server + path) : network->post(address.server + path, fields);
    while (!request->done && Clock::now() - started < limit) {
      network->poll();
      std::this_thread::sleep_for(1ms);
    }
    return {*request, Clock::now() - started};
  }
  /// How long one of the game's usual requests may take during an attack. The aim is `aim`; on a machine
  /// so busy that they take longer than a twentieth of that with no attack at all, they may take as much
  /// more, so that an attack is measured and not the load of other programs.
  Clock::duration allowedUnderAttack(Clock::duration aim = 1s) {
    EXPECT_EQ(askAsTheGame(paths::setData, {{deviceField, "A"}, {"gameData", "[]"}}).first.text, "1");
    std::vector<Clock::duration> took;
    for (int round = 0; round < 5; ++round) {
      for (const auto& request : theGamesOwn) {
        const auto [reply, time] = askAsTheGame(request.path, request.fields);
        EXPECT_TRUE(request.rightly(reply)) << request.path << ": " << reply.text << reply.error;
        took.push_back(time);
      }
    }
    std::sort(took.begin(), took.end());
    aloneMedian = took[took.size() / 2];
    return std::max<Clock::duration>(aim, 20 * aloneMedian);
  }
  /// Asks each of the game's usual requests 20 times, `every` apart, from `from` on, and expects at least 19
  /// of each to be answered rightly within `allowed`. Says how long they took at the median.
  Clock::duration expectTheGameAnswered(Clock::time_point from, Clock::duration allowed,
                                        Clock::duration every = 1s) {
    std::map<std::string, int> onTime;
    std::map<std::string, std::string> times;
    std::vector<Clock::duration> took;
    for (int asked = 0; asked < 20; ++asked) {
      std::this_thread::sleep_until(from + asked * every);
      for (const auto& request : theGamesOwn) {
        const auto [reply, time] = askAsTheGame(request.path, request.fields, allowed);
        onTime[request.path] += request.rightly(reply) && time < allowed;
        times[request.path] += std::to_string(time / 1ms) + (request.rightly(reply) ? " " : "! ");
        took.push_back(request.rightly(reply) ? time : Clock::duration::max());
      }
    }
    for (const auto& request : theGamesOwn) {
      EXPECT_GE(onTime[request.path], 19) << request.path << " within " << allowed / 1ms
                                          << " ms, each in ms and ! where wrong: " << times[request.path];
    }
    std::sort(took.begin(), took.end());
    return took[took.size() / 2];
  }
  /// That the median of the game's requests during an attack is within 20 times what it is without one,
  /// and never needs to be under a twentieth of a second.
  void expectMedianWithin(Clock::duration during) {
    EXPECT_LE(during, std::max<Clock::duration>(50ms, 20 * aloneMedian))
        << "median " << during / 1ms << " ms, alone " << aloneMedian / 1ms << " ms";
  }
  /// While `attack` runs on `threads` threads, until it is told that it is over, the game asks as above a
  /// quarter of a second apart, within what its requests take without the attack, and the process's peak
  /// resident size must grow by less than `boundKb`. The attack is stopped once it has grown by that much.
  /// Says how long the game's requests took at the median.
  Clock::duration expectTheGameAnsweredDuring(
      int threads, const std::function<void(int, const std::atomic<bool>&)>& attack,
      long boundKb = 160 * 1024) {
    const auto allowed = allowedUnderAttack();
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = statusKb("VmRSS");
    std::atomic<bool> over = false;
    std::atomic<long> peak = before;
    std::vector<std::thread> attackers;
    for (int thread = 0; thread < threads; ++thread)
      attackers.emplace_back([&, thread] { attack(thread, over); });
    std::thread watch([&] {
      while (!over) {
        peak = statusKb("VmHWM");
        if (peak - before >= boundKb) over = true;
        std::this_thread::sleep_for(20ms);
      }
    });
    const auto median = expectTheGameAnswered(Clock::now() + 1s, allowed, 250ms);
    over = true;
    watch.join();
    for (auto& attacker : attackers) attacker.join();
    peak = statusKb("VmHWM");
    EXPECT_LT(peak - before, boundKb) << "from " << before / 1024 << " MB to " << peak / 1024 << " MB";
    return median;
  }
  /// That the process's threads, the stand-in's among them, come back to `rest` within a few seconds.
  static void expectThreadsBackTo(long rest) {
    const auto started = Clock::now();
    long threads = statusKb("Threads");
    while (threads > rest + 2 && Clock::now() - started < 5s) {
      std::this_thread::sleep_for(100ms);
      threads = statusKb("Threads");
    }
    EXPECT_LE(threads, rest + 2) << "at rest " << rest;
  }
  /// That every line of the stand-in's log names the client's address, when it names one.
  static void expectAddressesNamed(const std::string& log) {
    std::istringstream lines(log);
    int named = 0;
    for (std::string line; std::getline(lines, line);) {
      const auto from = line.find(" from ");
      if (from == line.npos) continue;
      ++named;
      const auto address = line.substr(from + 6, line.find(':', from) - from - 6);
      EXPECT_TRUE(address.starts_with("127.")) << line;
    }
    EXPECT_GT(named, 0);
  }
  /// Enough for thousands of connections, both of their ends in this process.
  static void allowManyFiles() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 8192));
    setrlimit(RLIMIT_NOFILE, &files);
  }
  /// An address of 127.0.0.0/8 for each index, none of them the game's.
  static std::string otherAddress(int index) {
    return fmt::format("127.{}.{}.{}", 10 + index / 62500, index / 250 % 250, index % 250 + 1);
  }
  /// A device whose record is as long as any may be, of figures as the game's are.
  std::string bigRecord(const std::string& device) {
    std::minstd_rand random(7);
    std::string record;
    while (record.size() + 8 < server::GameServer::recordBytes)
      record += std::to_string(random() % 100000) + ",";
    EXPECT_EQ(askAsTheGame(paths::setData, {{deviceField, device}, {"gameData", record}}).first.text, "1");
    return record;
  }
  /// The head of a post of the game's form `body`, with `headers` of its own beside those the game sends.
  static std::string postOf(const char* path, const std::string& headers, const std::string& body) {
    return std::string("POST ") + path +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\nContent-Type: "
           "application/x-www-form-urlencoded\r\n" +
           headers + "\r\n" + body;
  }
  std::unique_ptr<LoopbackClient> connect(const std::string& from = "127.0.0.1") {
    return std::make_unique<LoopbackClient>(address.server, address.caFile, from);
  }
  /// As one of many attackers, numbered `thread`: from ever-new addresses, a connection that shakes hands,
  /// sends `sent` and then nothing more for 6 s, again as soon as it is ended.
  void holdAgainAndAgain(int thread, const std::atomic<bool>& over, const std::string& sent) {
    for (int again = 0; again < 100 && !over; ++again) {
      std::unique_ptr<LoopbackClient> client;
      try {
        client = connect(otherAddress(thread * 100 + again));
      } catch (const std::runtime_error&) {
        std::this_thread::sleep_for(50ms);
        continue;
      }
      if (!client->handshake() || (!sent.empty() && !client->send(sent))) continue;
      const auto opened = Clock::now();
      while (!over && Clock::now() - opened < 6s && !client->closedByServer())
        std::this_thread::sleep_for(50ms);
    }
  }

  StandIn server;
  DriverOptions address = server.device("A");
  /// What the game's usual requests take at the median without an attack.
  Clock::duration aloneMedian{};
  /// Those that need no password, and their answers once device A has saved an empty record.
  struct Usual {
    const char* path;
    FormFields fields;
    /// Any at all when empty.
    std::string answer;

    bool rightly(const WebRequest& reply) const {
      return reply.error.empty() && (answer.empty() ? !reply.text.empty() : reply.text == answer);
    }
  };
  const std::vector<Usual> theGamesOwn = {
      {paths::time, {}, ""},
      {paths::checkAccount, {{deviceField, "A"}}, "[]1"},
      {paths::setData, {{deviceField, "A"}, {"gameData", "[]"}}, "1"},
  };
};

TEST_F(StandInUnderAttack, SlowClientsNeitherStarveOthersNorHoldOnForLong) {
  const auto allowed = allowedUnderAttack();
  std::vector<std::unique_ptr<LoopbackClient>> stalled, trickling;
  for (int i = 0; i < 15; ++i) {
    trickling.push_back(connect());
    ASSERT_TRUE(trickling.back()->handshake());
    trickling.back()->send(std::string("POST ") + paths::checkAccount + " HTTP/1.1\r\n");
  }
  std::atomic<bool> done = false;
  // A header line every 300 ms from each, for as long as the server takes them.
  std::thread trickle([&] {
    for (int line = 0; !done && line < 40; ++line) {
      for (auto& client : trickling) client->send("X-Slow: " + std::to_string(line) + "\r\n");
      std::this_thread::sleep_for(300ms);
    }
  });
  // And these never begin their handshake.
  for (int i = 0; i < 15; ++i) stalled.push_back(connect());
  std::this_thread::sleep_for(100ms);

  const auto [reply, took] = askAsTheGame(paths::checkAccount, {{deviceField, "A"}});
  EXPECT_EQ(reply.text, "[]1");
  EXPECT_LT(took, allowed);

  // They are all cut off once their time is up, well before the trickle would end.
  const auto allClosed = [&] {
    for (const auto* clients : {&stalled, &trickling}) {
      for (auto& client : *clients) {
        if (!client->closedByServer()) return false;
      }
    }
    return true;
  };
  const auto started = Clock::now();
  while (!allClosed() && Clock::now() - started < 9s) std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(allClosed());
  done = true;
  trickle.join();
}

// Every program on the machine may share an address, so its connections are bounded by their time, not by
// their number.
TEST_F(StandInUnderAttack, OneAddressHoldsItsConnectionsOnlyForTheirTime) {
  std::vector<std::unique_ptr<LoopbackClient>> held;
  for (int i = 0; i < 40; ++i) held.push_back(connect("127.0.0.2"));

  // Both that address and any other still get answers.
  for (const char* from : {"127.0.0.1", "127.0.0.2"}) {
    const auto reply =
        postForm(address.server, address.caFile, paths::checkAccount, {{deviceField, "A"}}, from);
    EXPECT_EQ(reply.body, "0") << from;
  }

  // The system holds each for up to a second before it is taken, and then it has its handshake's time.
  const auto started = Clock::now();
  const auto stillOpen = [&] {
    return std::count_if(held.begin(), held.end(), [](auto& client) { return !client->closedByServer(); });
  };
  while (stillOpen() > 0 && Clock::now() - started < 6s) std::this_thread::sleep_for(50ms);
  EXPECT_EQ(stillOpen(), 0);
}

TEST_F(StandInUnderAttack, ManyAddressesTogetherCantKeepEveryThreadBusy) {
  const auto allowed = allowedUnderAttack();
  std::vector<std::unique_ptr<LoopbackClient>> held;
  for (int address = 0; address < 10; ++address) {
    for (int i = 0; i < 16; ++i) {
      held.push_back(connect("127.0.1." + std::to_string(address + 1)));
    }
  }
  std::this_thread::sleep_for(200ms);
  const auto [reply, took] = askAsTheGame(paths::checkAccount, {{deviceField, "A"}});
  EXPECT_EQ(reply.text, "[]1");
  EXPECT_LT(took, allowed);
}

// Every program on this machine shares the game's address, so its connections that open, shake hands and
// say nothing, about 90 a second, must end none of the game's.
TEST_F(StandInUnderAttack, IdleConnectionsFromTheGamesAddressEndNoneOfItsRequests) {
  const auto allowed = allowedUnderAttack();
  std::atomic<bool> over = false;
  std::vector<std::thread> idlers;
  for (int idler = 0; idler < 17; ++idler) {
    idlers.emplace_back([&] {
      for (int again = 0; again < 1000 && !over; ++again) {
        const auto client = connect();
        const auto opened = Clock::now();
        // One that is ended comes back at once.
        if (client->handshake()) {
          while (!over && Clock::now() - opened < 190ms && !client->closedByServer())
            std::this_thread::sleep_for(5ms);
        }
      }
    });
  }
  const auto median = expectTheGameAnswered(Clock::now() + 500ms, allowed, 250ms);
  over = true;
  for (auto& idler : idlers) idler.join();
  expectMedianWithin(median);
}

// 600 clients from ever-new addresses, each of which shakes hands and then says nothing for 6 s, and then
// does so again, as soon as it is ended.
TEST_F(StandInUnderAttack, SixHundredIdleConnectionsTurnNobodyAway) {
  allowManyFiles();
  const auto median = expectTheGameAnsweredDuring(
      600, [&](int thread, const std::atomic<bool>& over) { holdAgainAndAgain(thread, over, ""); });
  expectMedianWithin(median);
}

// The stand-in runs in this process, so what it takes shows in the process's resident size.
TEST_F(StandInUnderAttack, AThousandIdleConnectionsTakeLittleMemory) {
  allowManyFiles();
  ASSERT_EQ(askAsTheGame(paths::setData, {{deviceField, "A"}, {"gameData", "[]"}}).first.text, "1");
  std::ofstream("/proc/self/clear_refs") << "5";
  const long before = statusKb("VmRSS");
  std::vector<std::vector<std::unique_ptr<LoopbackClient>>> held(8);
  std::vector<std::thread> openers;
  std::atomic<int> open = 0;
  for (int thread = 0; thread < 8; ++thread) {
    openers.emplace_back([&, thread] {
      for (int index = 0; index < 125; ++index) {
        held[thread].push_back(connect(otherAddress(thread * 125 + index)));
        open += held[thread].back()->handshake();
      }
    });
  }
  for (auto& opener : openers) opener.join();
  EXPECT_GE(open, 990);
  for (const auto& request : theGamesOwn) {
    EXPECT_TRUE(request.rightly(askAsTheGame(request.path, request.fields).first)) << request.path;
  }
  const long peak = statusKb("VmHWM");
  // Their clients' side is in this process too: together about a tenth of a megabyte a connection.
  EXPECT_LT(peak - before, 160 * 1024) << "from " << before / 1024 << " MB to " << peak / 1024 << " MB";
}

// Each client posts two forms of 256 KB at once, of nothing but empty fields, again and again.
TEST_F(StandInUnderAttack, FormsOfEmptyFieldsTakeLittleMemoryAndLeaveNoThreads) {
  std::string fields;
  while (fields.size() < server::Listener::maxRequestBytes) fields += "=&";
  const std::string request =
      postOf(paths::checkAccount, fmt::format("Content-Length: {}\r\n", fields.size()), fields);
  const long rest = statusKb("Threads");
  testing::internal::CaptureStderr();
  expectTheGameAnsweredDuring(
      128,
      [&](int thread, const std::atomic<bool>& over) {
        for (int again = 0; again < 100 && !over; ++again) {
          std::unique_ptr<LoopbackClient> clients[] = {connect(otherAddress(2 * thread)),
                                                       connect(otherAddress(2 * thread + 1))};
          for (auto& client : clients) {
            if (client->handshake()) client->send(request);
          }
          for (auto& client : clients) client->replyWithin(5s);
        }
      },
      150 * 1024);
  expectAddressesNamed(testing::internal::GetCapturedStderr());
  expectThreadsBackTo(rest);
}

// A stand-in stopped in the midst of a flood and started again on its port, on the same folder, takes up
// where it was: every record saved before is there, and the flood leaves the game answered.
TEST_F(StandInUnderAttack, ARestartInTheMidstOfAFloodKeepsEveryRecord) {
  TemporaryFolder folder;
  const auto certificate = server::ensureCertificate(folder.path());
  std::optional<server::GameServer> game(std::in_place, folder.path(), server.folder.file("offers.json"));
  const auto answer = [&](const server::Request& request) { return game->answer(request); };
  std::optional<server::Listener> listener(std::in_place, certificate, 0, answer);
  const std::string url = listener->url();
  const int port = std::stoi(url.substr(url.rfind(':') + 1));
  std::atomic<bool> over = false;
  std::atomic<int> saved = 0;
  std::vector<std::thread> floods;
  for (int flood = 0; flood < 16; ++flood) {
    floods.emplace_back([&, flood] {
      for (int again = 0; again < 10'000 && !over; ++again) {
        try {
          // Half save a record of their own, the others say nothing after their handshake.
          if (flood % 2 == 0) {
            const auto reply = postForm(url, certificate.certificate, paths::setData,
                                        {{deviceField, fmt::format("flood {}", flood)}, {"gameData", "[1]"}},
                                        otherAddress(flood));
            saved += reply.body == "1";
          } else {
            LoopbackClient(url, certificate.certificate, otherAddress(flood)).handshake();
          }
        } catch (const std::runtime_error&) {
          std::this_thread::sleep_for(10ms);
        }
      }
    });
  }
  const auto ask = [&](const char* path, const FormFields& fields) {
    return postForm(url, certificate.certificate, path, fields).body;
  };
  ASSERT_EQ(ask(paths::setData, {{deviceField, "A"}, {"gameData", "[before]"}}), "1");
  std::this_thread::sleep_for(1s);
  listener.reset();
  game.reset();
  game.emplace(folder.path(), server.folder.file("offers.json"));
  ASSERT_NO_THROW(listener.emplace(certificate, port, answer));
  const int savedBefore = saved;
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(ask(paths::checkAccount, {{deviceField, "A"}}), "[before]1");
  EXPECT_EQ(ask(paths::setData, {{deviceField, "A"}, {"gameData", "[after]"}}), "1");
  over = true;
  for (auto& flood : floods) flood.join();
  EXPECT_GT(saved, savedBefore);
  EXPECT_EQ(ask(paths::checkAccount, {{deviceField, "A"}}), "[after]1");
}

// New connections from other addresses, 1,500 a second, each kept for a second: half of them send a TLS hello
// and nothing more, and the others nothing at all.
TEST_F(StandInUnderAttack, AFloodOfConnectionsThatSendLittleTurnsNobodyAway) {
  allowManyFiles();
  const auto allowed = allowedUnderAttack(2s);
  const long rest = statusKb("Threads");
  const auto started = Clock::now();
  std::atomic<bool> over = false;
  std::atomic<int> opened = 0;
  std::vector<std::thread> floods;
  for (int flood = 0; flood < 3; ++flood) {
    floods.emplace_back([&] {
      std::deque<std::unique_ptr<LoopbackClient>> held;
      for (int next = 0; !over && Clock::now() - started < 40s; ++next) {
        std::this_thread::sleep_until(started + next * 2ms);
        const int index = opened++;
        try {
          held.push_back(connect(otherAddress(index)));
        } catch (const std::runtime_error&) {
          continue;
        }
        if (index % 2 == 0) held.back()->hello();
        if (held.size() > 500) held.pop_front();
      }
    });
  }
  expectTheGameAnswered(started + 1s, allowed);
  over = true;
  for (auto& flood : floods) flood.join();
  EXPECT_GT(opened, 20'000) << "in " << (Clock::now() - started) / 1s << " s";
  expectThreadsBackTo(rest);
}

// The game shares its address with any other program on the machine, so connections that program opens
// after the game's must cut off neither one of the game's that is being answered (the password check keeps
// it in hand for a while) nor one that has had its handshake and is about to ask.
TEST_F(StandInUnderAttack, LaterConnectionsOfTheSameAddressCutOffNoGameThatHasBegun) {
  const std::string body = "phone=09120000000&pass=guess";
  const std::string request =
      std::string("POST ") + paths::loadDataRetrive +
      " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded"
      "\r\nContent-Length: " +
      std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
  for (const bool asked : {true, false}) {
    SCOPED_TRACE(asked ? "being answered" : "about to ask");
    auto game = connect();
    ASSERT_TRUE(game->handshake());
    if (asked) {
      ASSERT_TRUE(game->send(request + body));
    }
    std::this_thread::sleep_for(10ms);
    std::vector<std::unique_ptr<LoopbackClient>> later;
    for (int i = 0; i < 17; ++i) later.push_back(connect());
    std::this_thread::sleep_for(30ms);
    if (!asked) {
      ASSERT_TRUE(game->send(request + body));
    }
    const std::string reply = game->replyWithin(3s);
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply;
    EXPECT_TRUE(reply.ends_with("\r\n\r\n4")) << reply;
  }
}

// The stand-in runs in this process, so what it takes shows in the process's resident size. Each header line
// is short, so that what the server keeps of it costs the most beside its bytes.
TEST_F(StandInUnderAttack, HeaderFloodsFromManyAddressesTakeLittleMemory) {
  constexpr long boundKb = 160 * 1024;
  std::ofstream("/proc/self/clear_refs") << "5";
  const long before = statusKb("VmRSS");
  std::string lines;
  while (lines.size() < 16 * 1024) lines += "X-A: " + std::to_string(lines.size() % 10) + "\r\n";
  const auto started = Clock::now();
  std::atomic<bool> over = false;
  std::atomic<int> connections = 0;
  std::vector<std::thread> floods;
  for (int flood = 0; flood < 24; ++flood) {
    floods.emplace_back([&, flood] {
      // A new connection when the server ends one, for 6 s.
      for (int again = 0; again < 1000 && !over && Clock::now() - started < 6s; ++again) {
        auto client = connect(fmt::format("127.0.3.{}", flood % 8 + 1));
        if (!client->handshake()) continue;
        ++connections;
        if (!client->send(std::string("POST ") + paths::checkAccount + " HTTP/1.1\r\n")) continue;
        while (!over && Clock::now() - started < 6s && client->send(lines)) continue;
      }
    });
  }
  long peak = 0;
  while (Clock::now() - started < 6s && peak - before < boundKb) {
    std::this_thread::sleep_for(20ms);
    peak = statusKb("VmHWM");
  }
  over = true;
  for (auto& flood : floods) flood.join();
  peak = statusKb("VmHWM");
  EXPECT_LT(peak - before, boundKb) << "from " << before / 1024 << " MB to " << peak / 1024 << " MB";
  EXPECT_GE(connections, 24);
  const auto [reply, took] = askAsTheGame(paths::checkAccount, {{deviceField, "A"}});
  EXPECT_EQ(reply.text, "0");
}

// Each head is whole and within its bytes, but made of thousands of the shortest lines, and each client
// then leaves its answer unread.
TEST_F(StandInUnderAttack, HeadsOfThousandsOfShortLinesTakeLittleMemory) {
  allowManyFiles();
  std::string head = "GET " + std::string(paths::time) + " HTTP/1.1\r\n";
  while (head.size() + 8 < server::Listener::headBytes) head += "a:\r\n";
  head += "\r\n";
  std::ofstream("/proc/self/clear_refs") << "5";
  const long before = statusKb("VmRSS");
  std::vector<std::vector<std::unique_ptr<LoopbackClient>>> held(8);
  std::vector<std::thread> senders;
  for (int thread = 0; thread < 8; ++thread) {
    senders.emplace_back([&, thread] {
      for (int index = 0; index < 75; ++index) {
        held[thread].push_back(connect(otherAddress(thread * 75 + index)));
        if (held[thread].back()->handshake()) held[thread].back()->send(head);
      }
    });
  }
  for (auto& sender : senders) sender.join();
  std::this_thread::sleep_for(500ms);
  const long peak = statusKb("VmHWM");
  // Their clients' side is in this process too.
  EXPECT_LT(peak - before, 160 * 1024) << "from " << before / 1024 << " MB to " << peak / 1024 << " MB";
  const std::string reply = held[0][0]->replyWithin(1s);
  EXPECT_TRUE(reply.starts_with("HTTP/1.1 431")) << reply;
}

// 400 clients, each of which sends the head of the largest form there is and then nothing, and does so again
// as soon as it is ended: together their lengths are more than all the bodies that may be read at once.
TEST_F(StandInUnderAttack, FormsThatNeverComeLeaveRoomForTheGamesOwn) {
  allowManyFiles();
  const std::string head =
      postOf(paths::setData, fmt::format("Content-Length: {}\r\n", server::Listener::maxRequestBytes), "");
  static_assert(400 * server::Listener::maxRequestBytes > server::Listener::bodyBytesAtOnce);
  expectTheGameAnsweredDuring(
      400, [&](int thread, const std::atomic<bool>& over) { holdAgainAndAgain(thread, over, head); });
}

// A body sent in chunks is read a chunk at a time, and the line that gives a chunk's size is read whole.
TEST_F(StandInUnderAttack, AChunkSizeThatNeverEndsTakesNoMemory) {
  const std::string digits(16 * 1024, '0');
  expectTheGameAnsweredDuring(6, [&](int thread, const std::atomic<bool>& over) {
    for (int again = 0; again < 1000 && !over; ++again) {
      auto client = connect(fmt::format("127.0.4.{}", thread + 1));
      if (client->handshake() &&
          client->send(postOf(paths::checkAccount, "Transfer-Encoding: chunked\r\n", "1"))) {
        while (!over && client->send(digits)) continue;
      }
      std::this_thread::sleep_for(50ms);
    }
  });
}

// A few kilobytes of a compressed body stand for many megabytes once inflated.
TEST_F(StandInUnderAttack, ACompressedBodyIsNeverInflated) {
  std::string compressed(1024 * 1024, '\0');
  std::size_t size = compressed.size();
  {
    const std::string inflated = "deviceUniqueIdentifier=" + std::string(64 * 1024 * 1024, 'A');
    ASSERT_TRUE(BrotliEncoderCompress(5, BROTLI_MAX_WINDOW_BITS, BROTLI_MODE_GENERIC, inflated.size(),
                                      reinterpret_cast<const uint8_t*>(inflated.data()), &size,
                                      reinterpret_cast<uint8_t*>(compressed.data())));
  }
  compressed.resize(size);
  const std::string request = postOf(
      paths::checkAccount, fmt::format("Content-Encoding: br\r\nContent-Length: {}\r\n", size), compressed);
  expectTheGameAnsweredDuring(10, [&](int thread, const std::atomic<bool>& over) {
    for (int again = 0; again < 30 && !over; ++again) {
      auto client = connect(fmt::format("127.0.5.{}", thread + 1));
      if (client->handshake() && client->send(request)) client->replyWithin(5s);
    }
  });
}

// Each range is answered as a part of its own, and a range may be as short as two bytes of the head.
TEST_F(StandInUnderAttack, ThousandsOfRangesBuildNoAnswer) {
  bigRecord("big");
  std::string ranges = "Range: bytes=-";
  while (ranges.size() < 8000) ranges += ",-";
  const std::string form = std::string(deviceField) + "=big";
  const std::string request =
      postOf(paths::checkAccount, ranges + fmt::format("\r\nContent-Length: {}\r\n", form.size()), form);
  // Each leaves its answer unread while it can.
  expectTheGameAnsweredDuring(4, [&](int thread, const std::atomic<bool>& over) {
    for (int again = 0; again < 100 && !over; ++again) {
      auto client = connect(fmt::format("127.0.6.{}", thread + 1));
      if (!client->handshake() || !client->send(request)) continue;
      for (int wait = 0; wait < 50 && !over && !client->closedByServer(); ++wait)
        std::this_thread::sleep_for(20ms);
    }
  });
}

// Compressing an answer as closely as it can takes far longer than sending it as it is.
TEST_F(StandInUnderAttack, NoAnswerIsCompressedForWhoeverAsks) {
  bigRecord("big");
  const std::string form = std::string(deviceField) + "=big";
  const std::string request = postOf(
      paths::checkAccount, fmt::format("Accept-Encoding: br\r\nContent-Length: {}\r\n", form.size()), form);
  expectTheGameAnsweredDuring(128, [&](int thread, const std::atomic<bool>& over) {
    std::minstd_rand random(thread);
    for (int again = 0; again < 100 && !over; ++again) {
      std::this_thread::sleep_for(std::chrono::milliseconds(random() % 500));
      auto client = connect(fmt::format("127.0.7.{}", thread + 1));
      if (client->handshake() && client->send(request)) client->replyWithin(5s);
    }
  });
}

// Each of these asks for an answer of hundreds of megabytes, under a bound of the process's address space a
// gigabyte beyond what it holds: whatever one connection runs into ends that one alone.
TEST_F(StandInUnderAttack, OneConnectionsFailureLeavesTheRestServed) {
  bigRecord("big");
  ASSERT_EQ(askAsTheGame(paths::setData, {{deviceField, "A"}, {"gameData", "[]"}}).first.text, "1");
  std::string ranges = "Range: bytes=-";
  while (ranges.size() < 8000) ranges += ",-";
  const std::string form = std::string(deviceField) + "=big";
  const std::string request =
      postOf(paths::checkAccount, ranges + fmt::format("\r\nContent-Length: {}\r\n", form.size()), form);
  rlimit was{};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &was), 0);
  const rlimit bounded{static_cast<rlim_t>(statusKb("VmSize") + 1024 * 1024) * 1024, was.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_AS, &bounded), 0);
  std::vector<std::unique_ptr<LoopbackClient>> clients;
  for (int client = 0; client < 8; ++client) {
    clients.push_back(connect(fmt::format("127.0.8.{}", client + 1)));
    if (clients.back()->handshake()) clients.back()->send(request);
  }
  std::this_thread::sleep_for(2s);
  clients.clear();
  ASSERT_EQ(setrlimit(RLIMIT_AS, &was), 0);
  for (const auto& request : theGamesOwn) {
    EXPECT_TRUE(request.rightly(askAsTheGame(request.path, request.fields).first)) << request.path;
  }
}

// Each client checks a made-up number from an address of its own every time, so that no pacing comes between,
// once a second or so: several times what the hashing can take, though not so many connections that the
// machine has no time left for their handshakes. Meanwhile the game asks for the time, its record and a save.
TEST_F(StandInUnderAttack, PasswordWorkHoldsUpNobodyElse) {
  const auto allowed = allowedUnderAttack();
  const auto started = Clock::now();
  std::atomic<bool> over = false;
  std::atomic<int> tries = 0, refused = 0, checked = 0;
  std::vector<std::thread> clients;
  for (int client = 0; client < 150; ++client) {
    clients.emplace_back([&, client] {
      std::minstd_rand random(client);
      while (!over && Clock::now() - started < 40s) {
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 2000));
        const int index = tries++;
        const auto reply =
            postForm(address.server, address.caFile, paths::loadDataRetrive,
                     {{"phone", fmt::format("0913{:07}", index)}, {"pass", "guess"}}, otherAddress(index));
        refused += reply.status == 503;
        checked += reply.body == "4";
      }
    });
  }
  // Once the flood is under way: on a machine with no time to spare, its first second or two can still cut
  // off a connection of anybody's.
  expectTheGameAnswered(started + 3s, allowed);
  over = true;
  for (auto& client : clients) client.join();
  // Those beyond the queue were refused at once.
  EXPECT_GT(refused, 0) << "of " << tries;
  EXPECT_GT(checked, 0) << "of " << tries;
  // And nothing is left behind: a new number and its check go through.
  const auto post = [&](const char* path, const FormFields& fields) {
    return postForm(address.server, address.caFile, path, fields).body;
  };
  EXPECT_EQ(post(paths::updateInfo, {{"phone", "09125550000"}, {"pass", "pass"}, {deviceField, "B"}}), "1");
  EXPECT_EQ(post(paths::loadDataRetrive, {{"phone", "09125550000"}, {"pass", "wrong"}}), "4");
}

// Empty comments, each from an address of its own, as fast as 32 clients can send them, into records that
// already hold 100,000 of them.
TEST_F(StandInUnderAttack, CommentsFromEverNewAddressesHoldUpNobody) {
  Database(server.folder.file("server.db"))
      .run(
          "INSERT INTO comments (comment, sender) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 "
          "FROM n"
          " WHERE i + 1 < 100000) SELECT '', 'earlier ' || i FROM n");
  const auto allowed = allowedUnderAttack(300ms);
  const auto started = Clock::now();
  std::atomic<bool> over = false;
  std::atomic<int> sent = 0, taken = 0;
  std::vector<std::thread> clients;
  for (int client = 0; client < 32; ++client) {
    clients.emplace_back([&] {
      while (!over && Clock::now() - started < 40s) {
        taken += postForm(address.server, address.caFile, paths::insertComment, {{"comment", ""}},
                          otherAddress(sent++))
                     .status == 200;
      }
    });
  }
  expectTheGameAnswered(started + 1s, allowed);
  over = true;
  for (auto& client : clients) client.join();
  EXPECT_LE(taken, server::GameServer::commentsInAll) << "of " << sent;
}

TEST_F(StandInUnderAttack, GuessesAreCheckedOnlyAsTheirWaitsEndSlowNobodyAndLeaveTheOwnerIn) {
  const std::string phone = "09121234567";
  const auto post = [&](const char* path, const FormFields& fields) {
    return postForm(address.server, address.caFile, path, fields).body;
  };
  ASSERT_EQ(post(paths::updateInfo, {{"phone", phone}, {"pass", "right"}, {deviceField, "owner"}}), "1");
  ASSERT_EQ(
      post(paths::setData, {{"phone", phone}, {"pass", "right"}, {deviceField, "owner"}, {"gameData", "[]"}}),
      "1");

  const auto allowed = allowedUnderAttack(500ms);

  // 200 wrong guesses over 20 s from 8 threads. A guess that is turned away is no failure, so one is checked
  // each time the number's wait ends: the three free ones and the fourth at once, then after 1, 2, 4 and
  // 8 seconds, and the next wait of 16 seconds lasts past the burst.
  constexpr int guesses = 200, checkedAtMost = 8;
  testing::internal::CaptureStderr();
  const auto started = Clock::now();
  std::atomic<int> next = 0, answered = 0, found = 0;
  std::vector<std::thread> guessers;
  for (int thread = 0; thread < 8; ++thread) {
    guessers.emplace_back([&] {
      for (int guess = next++; guess < guesses && Clock::now() - started < 25s; guess = next++) {
        std::this_thread::sleep_until(started + guess * 100ms);
        const std::string password = "guess" + std::to_string(guess);
        const std::string reply = post(paths::loadDataRetrive, {{"phone", phone}, {"pass", password}});
        if (!reply.empty()) ++answered;
        if (reply == "[]") ++found;
      }
    });
  }
  int asked = 0, onTime = 0;
  std::string times;
  for (; asked < 60 && Clock::now() - started < 20s; ++asked) {
    for (const auto& [path, fields] : {std::pair<const char*, FormFields>{paths::time, {}},
                                       {paths::checkAccount, {{deviceField, "owner"}}}}) {
      const auto [reply, took] = askAsTheGame(path, fields, allowed);
      onTime += !reply.text.empty() && took < allowed;
      times += std::to_string(took / 1ms) + (reply.text.empty() ? "! " : " ");
    }
    std::this_thread::sleep_for(250ms);
  }
  for (auto& guesser : guessers) guesser.join();
  const auto ended = Clock::now();
  const std::string refusals = testing::internal::GetCapturedStderr();
  // Those turned away unchecked, for the number's wait or for want of a turn at hashing.
  int unchecked = 0;
  for (const char* why : {": too many failures", ": too many wait for their turn"}) {
    for (auto at = refusals.find(why); at != std::string::npos; at = refusals.find(why, at + 1)) ++unchecked;
  }
  EXPECT_EQ(answered, guesses);
  EXPECT_EQ(found, 0);
  EXPECT_LE(guesses - unchecked, checkedAtMost) << refusals;
  EXPECT_GE(onTime * 20, 2 * asked * 19) << "within " << allowed / 1ms << " ms, each in ms: " << times;

  // The last guess shut the number and the address for at most the longest wait.
  std::this_thread::sleep_until(ended + server::Pacing::longestWait + 1s);
  EXPECT_EQ(post(paths::loadDataRetrive, {{"phone", phone}, {"pass", "right"}}), "[]");
}

// Each try comes from an address of its own and names a number of its own, so no pacing comes between, and
// the two kinds take turns, so that a busy machine slows both alike.
TEST_F(StandInUnderAttack, AnUnknownNumberTakesAsLongAsAKnownOne) {
  constexpr int tries = 20;
  const auto number = [](const char* kind, int index) {
    return std::string("0912") + kind + std::to_string(index);
  };
  for (int index = 0; index < tries; ++index) {
    ASSERT_EQ(postForm(address.server, address.caFile, paths::updateInfo,
                       {{"phone", number("111", index)}, {"pass", "right"}, {deviceField, number("", index)}})
                  .body,
              "1");
  }
  std::map<std::string, std::vector<double>> took;
  for (int index = 0; index < tries; ++index) {
    for (const char* kind : {"111", "999"}) {
      const auto started = Clock::now();
      EXPECT_EQ(postForm(address.server, address.caFile, paths::loadDataRetrive,
                         {{"phone", number(kind, index)}, {"pass", "wrong"}},
                         fmt::format("127.0.{}.{}", kind[0] - '0', index + 1))
                    .body,
                "4");
      took[kind].push_back(std::chrono::duration<double>(Clock::now() - started).count());
    }
  }
  // Whatever else the machine does only ever adds to a check's time, so the quickest of each kind is the
  // work of the check itself.
  const auto quickest = [&](const std::vector<double>& seconds) { return std::ranges::min(seconds); };
  const double known = quickest(took["111"]), unknown = quickest(took["999"]);
  // A check that skips the hashing takes a hundredth of the time; a busy machine can still double one.
  EXPECT_THAT(unknown / known, testing::AllOf(testing::Gt(0.5), testing::Lt(2.0)))
      << "known " << known << " s, unknown " << unknown << " s";
}

}  // namespace
}  // namespace kolvash
