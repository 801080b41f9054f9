// The stand-in started again and again on one folder, as its own program, as ./run.sh starts it.
#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "online/loopback_client.h"
#include "online/online_support.h"

extern char** environ;

namespace kolvash {
namespace {

/// The stand-in's program on `folder`, from the moment it says where it listens until it is ended.
class StandInProgram {
public:
  explicit StandInProgram(const std::string& folder) : folder_(folder) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("can't make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("kolvash-server");
    std::vector<std::string> arguments = {program, "--data-dir", folder, "--stop-with-parent"};
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&id_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    // Its first line is its address; it says nothing more.
    for (char letter = 0; spawned == 0 && letter != '\n';) {
      pollfd ready{.fd = out[0], .events = POLLIN};
      if (poll(&ready, 1, 10'000) != 1 || read(out[0], &letter, 1) != 1) break;
      if (letter != '\n') url_ += letter;
    }
    close(out[0]);
    if (spawned != 0) throw std::runtime_error("can't start " + program);
    if (url_.empty()) throw std::runtime_error(fmt::format("{} said nowhere (it ended: {})", program, end()));
  }
  ~StandInProgram() { end(); }

  FormReply post(const char* path, const FormFields& fields) const {
    return postForm(url_, folder_ + "/certificate.pem", path, fields);
  }
  /// Ends it as a signal does, and says how it ended: 0 when it closed its records and left.
  int end() {
    if (id_ <= 0) return status_;
    kill(id_, SIGTERM);
    waitpid(id_, &status_, 0);
    id_ = 0;
    return status_;
  }

private:
  std::string folder_;
  pid_t id_ = 0;
  int status_ = -1;
  std::string url_;
};

std::vector<Database::Row> commentTotals(const TemporaryFolder& folder) {
  return Database(folder.file("server.db")).run("SELECT comments, bytes FROM comment_totals");
}

TEST(StandInRestarts, KeepOneRowOfCommentTotals) {
  TemporaryFolder folder;
  std::size_t bytes = 0;
  for (int start = 0; start <= 5; ++start) {
    StandInProgram program(folder.path());
    const std::string comment = fmt::format("خوب {}", start);
    bytes += comment.size();
    EXPECT_EQ(program.post(paths::insertComment, {{"comment", comment}}).body, "1");
    EXPECT_EQ(program.end(), 0);
  }
  EXPECT_EQ(commentTotals(folder), (std::vector<Database::Row>{{"6", std::to_string(bytes)}}));
}

// A folder of an earlier version gained a row at each start, counted from no comments at all, and its
// triggers counted each comment into every row.
TEST(StandInRestarts, OpenAFolderOfSeveralRowsWithEverythingInIt) {
  TemporaryFolder folder;
  const FormFields owner = {{"phone", "09121234567"}, {"pass", "right"}, {deviceField, "owner"}};
  std::string code;
  std::size_t bytes = 0;
  const auto comment = [&](const StandInProgram& program, const std::string& text) {
    bytes += text.size();
    return program.post(paths::insertComment, {{"comment", text}}).body;
  };
  {
    StandInProgram program(folder.path());
    ASSERT_EQ(program.post(paths::updateInfo, owner).body, "1");
    auto save = owner;
    save.emplace_back("gameData", "[mine]");
    ASSERT_EQ(program.post(paths::setData, save).body, "1");
    code = program.post(paths::getInvitedCodeNew, {{"uniqcode", "owner"}}).body;
    ASSERT_EQ(program.post(paths::setInvitedCode, {{"uniqcode", "friend"}, {"invitedCode", code}}).body, "1");
    ASSERT_EQ(comment(program, "خوب"), "1");
  }
  {
    Database earlier(folder.file("server.db"));
    for (int start = 1; start <= 3; ++start) {
      earlier.run("INSERT INTO comment_totals VALUES (0, 0)");
      const std::string text(start, 'c');
      bytes += text.size();
      earlier.run("INSERT INTO comments (comment, sender) VALUES (?1, '127.0.0.1')", text);
    }
    ASSERT_EQ(earlier.run("SELECT count(*) FROM comment_totals")[0][0], "4");
  }

  StandInProgram program(folder.path());
  EXPECT_EQ(program.post(paths::checkAccount, {{deviceField, "owner"}}).body, "[mine]1");
  EXPECT_EQ(program.post(paths::loadDataRetrive, {owner[0], owner[1]}).body, "[mine]");
  EXPECT_EQ(program.post(paths::getCountInvitedStatus, {{"inviteCode", code}}).body,
            R"({"countRewardReceived":[{"count1":"0"}],"countRewardNotReceived":[{"count1":"1"}]})");
  EXPECT_EQ(comment(program, "بد"), "1");
  EXPECT_EQ(program.end(), 0);
  EXPECT_EQ(Database(folder.file("server.db")).run("SELECT count(*) FROM comments")[0][0], "5");
  EXPECT_EQ(commentTotals(folder), (std::vector<Database::Row>{{"5", std::to_string(bytes)}}));
}

}  // namespace
}  // namespace kolvash
