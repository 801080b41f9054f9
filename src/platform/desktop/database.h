// A thin hold on one SQLite file whose tables are pairs of key and bytes.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kolvash {

class Database {
public:
  struct Error : std::runtime_error {
    Error(const std::string& message, bool damaged, int reason = 0)
        : std::runtime_error(message), damaged(damaged), reason(reason) {}
    /// The file's contents are at fault, rather than the disk or the permissions.
    bool damaged;
    /// The system's error number of what the disk refused, such as ENOSPC or EROFS; 0 when it is not known.
    int reason;
  };
  using Row = std::vector<std::string>;

  /// Opens the file, making it if it is missing.
  explicit Database(const std::string& path);
  /// A database in memory made from the contents of a file, which is left alone. `name` is for errors.
  static Database fromImage(std::string image, const std::string& name);

  /// Runs one statement, with `key` bound to ?1 as text and `bytes` to ?2 where it has them.
  std::vector<Row> run(const std::string& sql, const std::string& key = {}, const std::string& bytes = {});
  /// Runs one statement, with each of `texts` bound to its parameter.
  std::vector<Row> query(const std::string& sql, const std::vector<std::string>& texts);
  /// Abandons the open transaction, if there is one.
  void rollBack();
  /// The whole database as the contents of a single file.
  std::string image();
  /// True when the file that it opened is no longer at its name, deleted or replaced.
  bool moved();

private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  Statement prepare(const std::string& sql);
  std::vector<Row> rowsOf(sqlite3_stmt* statement);
  [[noreturn]] void fail() const;

  std::string path_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace kolvash
