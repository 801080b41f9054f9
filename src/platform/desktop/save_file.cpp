#include "platform/desktop/save_file.h"

#include <fmt/core.h>

#include <filesystem>

#include "platform/numbers.h"

namespace kolvash {
namespace {

namespace fs = std::filesystem;

constexpr int pageSize = 4096;
/// The key of a sealed row that tells our save from an emptied file, or from one with another secret.
constexpr const char* markKey = "kolvash";

/// A letter for the kind, then the value as text.
std::string encode(const Store::Value& value) {
  constexpr char kinds[] = {'i', 'f', 's', 'b'};
  return std::visit([&](const auto& held) { return fmt::format("{}{}", kinds[value.index()], held); }, value);
}

std::optional<Store::Value> decode(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  const std::string_view text = bytes.substr(1);
  switch (bytes.front()) {
    case 'i': return parseNumber<int>(text);
    case 'f': return parseNumber<float>(text);
    case 's': return std::string(text);
    case 'b': return text == "true";
    default: return std::nullopt;
  }
}

/// SQLite reads the missing end of a last page as zeros, so its own check may miss this.
bool endsInsideAPage(const std::string& path) {
  return fs::file_size(path) % pageSize != 0 && !fs::exists(path + "-wal");
}

}  // namespace

SaveFile::SaveFile(const std::string& folder)
    : lock_(folder),
      path_(fs::absolute(folder) / "saves.db"),
      goodCopyPath_(path_ + ".good"),
      seal_(loadSecret(folder + "/secret")) {
  if (!load()) {
    setAside(path_);
    if (!loadGoodCopy()) create();
  }
  // A commit then outlives the process without waiting for the disk; a power cut can lose the last
  // few, but never part of one.
  database_->run("PRAGMA journal_mode = WAL");
  database_->run("PRAGMA synchronous = NORMAL");
  try {
    writePrivateFile(goodCopyPath_, database_->image());
  } catch (const std::runtime_error& error) {
    notices_.emplace_back(error.what());
  }
}

std::string SaveFile::loadSecret(const std::string& path) {
  if (const auto secret = readFile(path); secret && Seal::isSecret(*secret)) return *secret;
  setAside(path);
  std::string secret = Seal::newSecret();
  writePrivateFile(path, secret);
  return secret;
}

/// False when the file is missing or damaged. Any other trouble throws, and leaves the file where it is.
bool SaveFile::load() {
  if (!fs::exists(path_) || endsInsideAPage(path_)) return false;
  try {
    database_.emplace(path_);
    const auto mark = database_->run("SELECT value FROM mark");
    if (mark.size() == 1 && seal_.open(markKey, mark[0][0]) &&
        database_->run("PRAGMA integrity_check") == std::vector<Database::Row>{{"ok"}}) {
      Store sealedValues = read("progress", &seal_);
      plain = read("plain", nullptr);
      progress = std::move(sealedValues);
      return true;
    }
  } catch (const Database::Error& error) {
    if (!error.damaged) throw;
  }
  database_.reset();
  return false;
}

bool SaveFile::loadGoodCopy() {
  const auto copy = readFile(goodCopyPath_);
  if (!copy) return false;
  writePrivateFile(path_, *copy);
  if (load()) {
    notices_.emplace_back("going on from the last good copy of the saves");
    return true;
  }
  fs::remove(path_);
  setAside(goodCopyPath_);
  return false;
}

void SaveFile::create() {
  // Made in memory, so that a first run cut short leaves no half-made file.
  Database fresh(":memory:");
  fresh.run(fmt::format("PRAGMA page_size = {}", pageSize));
  for (const char* table : {"mark", "progress", "plain"}) {
    fresh.run(fmt::format("CREATE TABLE {} (key TEXT PRIMARY KEY, value BLOB) WITHOUT ROWID", table));
  }
  fresh.run("INSERT INTO mark VALUES (?1, ?2)", markKey, seal_.close(markKey, ""));
  writePrivateFile(path_, fresh.image());
  database_.emplace(path_);
}

/// Moves a file out of the way under a new name, and its journal with it, which must not meet another file.
void SaveFile::setAside(const std::string& path) {
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside) || fs::exists(aside + "-wal"); ++number) {
    aside = fmt::format("{}.unreadable-{}", path, number);
  }
  if (fs::exists(path)) notices_.push_back(fmt::format("{} can't be read and is kept as {}", path, aside));
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix);
  }
}

Store SaveFile::read(const std::string& table, const Seal* seal) {
  Store::Values values;
  for (const Database::Row& row : database_->run("SELECT key, value FROM " + table)) {
    const std::string bytes = seal ? seal->open(row[0], row[1]).value_or("") : row[1];
    if (auto value = decode(bytes)) values.emplace(row[0], std::move(*value));
  }
  return Store(std::move(values));
}

void SaveFile::write(const std::string& table, const Store& store, const Seal* seal) {
  for (const std::string& key : store.changedKeys()) {
    const auto entry = store.values().find(key);
    if (entry == store.values().end()) {
      database_->run("DELETE FROM " + table + " WHERE key = ?1", key);
    } else {
      const std::string bytes = encode(entry->second);
      database_->run("REPLACE INTO " + table + " VALUES (?1, ?2)", key,
                     seal ? seal->close(key, bytes) : bytes);
    }
  }
}

std::optional<std::string> SaveFile::commit() {
  if (progress.changedKeys().empty() && plain.changedKeys().empty()) return std::nullopt;
  try {
    database_->run("BEGIN IMMEDIATE");
    write("progress", progress, &seal_);
    write("plain", plain, nullptr);
    database_->run("COMMIT");
  } catch (const Database::Error& error) {
    database_->rollBack();
    return error.what();
  }
  progress.markSaved();
  plain.markSaved();
  return std::nullopt;
}

}  // namespace kolvash
