/*
 * Holds one SQLite connection, to a file or to memory, and returns the rows of its statements as
 * byte strings. Both run and query compile through prepare, bind their values and let rowsOf step
 * to the end. Errors that are reported go through fail, which reads the connection's latest error,
 * so no other call on the connection may come in between. Smart pointers own the connection and
 * the statements, so a throw releases them too.
 */
#include "platform/desktop/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>

namespace kolvash {

Database::Database(const std::string& path) : path_(path), connection_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(path.c_str(), &opened);
  // SQLite usually hands back a connection even when opening fails. Taking it before the check
  // lets fail read its message and still gets it closed.
  connection_.reset(opened);
  if (result != SQLITE_OK) fail();
}

Database Database::fromImage(std::string image, const std::string& name) {
  Database database(":memory:");
  database.path_ = name;
  // A file in WAL mode says so in its header, and memory can't hold such a file.
  constexpr std::size_t writeVersion = 18, readVersion = 19;
  // The value 1 in both bytes marks the rollback journal instead. The size check keeps the reads
  // inside an image of 19 bytes or fewer.
  if (image.size() > readVersion && image[writeVersion] == 2 && image[readVersion] == 2) {
    image[writeVersion] = image[readVersion] = 1;
  }
  if (image.empty()) return database;
  // SQLite takes this buffer over and frees it, even if deserializing fails, so it must come from
  // SQLite's own allocator and is not freed here.
  auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
  if (!bytes) throw Error(name + ": out of memory", false);
  std::copy(image.begin(), image.end(), bytes);
  if (sqlite3_deserialize(database.connection_.get(), "main", bytes, image.size(), image.size(),
                          SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) != SQLITE_OK) {
    database.fail();
  }
  return database;
}

std::vector<Database::Row> Database::run(const std::string& sql, const std::string& key,
                                         const std::string& bytes) {
  const Statement owner = prepare(sql);
  sqlite3_stmt* statement = owner.get();
  const int parameters = sqlite3_bind_parameter_count(statement);
  // SQLITE_STATIC makes no copy: the caller's strings must outlive the statement, and they do, as
  // it ends with this method. Values that the statement has no parameter for are left out.
  if (parameters >= 1) sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (parameters >= 2) sqlite3_bind_blob64(statement, 2, bytes.data(), bytes.size(), SQLITE_STATIC);
  return rowsOf(statement);
}

std::vector<Database::Row> Database::query(const std::string& sql, const std::vector<std::string>& texts) {
  const Statement statement = prepare(sql);
  // SQLite numbers parameters from 1, hence the increment before use.
  for (int parameter = 0; const std::string& text : texts) {
    sqlite3_bind_text64(statement.get(), ++parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return rowsOf(statement.get());
}

Database::Statement Database::prepare(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) fail();
  return {statement, sqlite3_finalize};
}

std::vector<Database::Row> Database::rowsOf(sqlite3_stmt* statement) {
  std::vector<Row> rows;
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* cell = static_cast<const char*>(sqlite3_column_blob(statement, column));
      // The pointer is null for NULL and for an empty blob, and both become an empty string.
      // Taking the blob first matters, as that may convert the value whose length is then asked:
      // the integer 42 arrives as the two characters "42".
      row.emplace_back(cell ? cell : "", sqlite3_column_bytes(statement, column));
    }
  }
  if (result != SQLITE_DONE) fail();
  return rows;
}

// The result is ignored because a rollback without an open transaction is merely an error that
// changes nothing.
void Database::rollBack() { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

std::string Database::image() {
  sqlite3_int64 size = 0;
  // The serialized copy belongs to the caller and must go back through sqlite3_free.
  const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
      sqlite3_serialize(connection_.get(), "main", &size, 0), sqlite3_free);
  if (!bytes) fail();
  return {bytes.get(), bytes.get() + size};
}

bool Database::moved() {
  int moved = 0;
  // If the question itself fails, the file counts as not moved.
  return sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
         moved;
}

void Database::fail() const {
  const int code = sqlite3_errcode(connection_.get());
  // The statements are fixed, so a plain error means that a table or a column is missing.
  const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  int reason = 0;
  if (code == SQLITE_FULL) {
    reason = ENOSPC;
  } else if (code == SQLITE_READONLY) {
    reason = EROFS;
  } else if (code == SQLITE_IOERR || code == SQLITE_CANTOPEN) {
    // A full disk gives reason ENOSPC and damaged false, while a corrupt file gives reason 0 and
    // damaged true. Only for these two codes is the system's own error number asked for.
    reason = sqlite3_system_errno(connection_.get());
  }
  throw Error(path_ + ": " + sqlite3_errmsg(connection_.get()), damaged, reason);
}

}  // namespace kolvash
