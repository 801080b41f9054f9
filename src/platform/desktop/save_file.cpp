#include "platform/desktop/save_file.h"

#include <fmt/core.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <system_error>
#include <utility>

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

bool isWhole(Database& database) {
  return database.run("PRAGMA integrity_check") == std::vector<Database::Row>{{"ok"}};
}

std::optional<std::string> sealedMark(Database& database) {
  const auto mark = database.run("SELECT value FROM mark");
  if (mark.size() != 1) return std::nullopt;
  return mark[0][0];
}

std::optional<std::string> readSecret(const std::string& path) {
  auto secret = readFile(path);
  return secret && Seal::isSecret(*secret) ? secret : std::nullopt;
}

/// What the player can be told of why a write failed.
SaveTrouble troubleOf(const std::exception& error) {
  int reason = 0;
  if (const auto* system = dynamic_cast<const std::system_error*>(&error)) reason = system->code().value();
  if (const auto* database = dynamic_cast<const Database::Error*>(&error)) reason = database->reason;
  switch (reason) {
    case ENOSPC:
    case EDQUOT: return SaveTrouble::NoRoom;
    case EROFS:
    case EACCES:
    case EPERM: return SaveTrouble::ReadOnly;
    default: return SaveTrouble::Unknown;
  }
}

/// The first name beside `path` that no file has, nor its journal.
std::string freeAsideName(const std::string& path) {
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside) || fs::exists(aside + "-wal"); ++number) {
    aside = fmt::format("{}.unreadable-{}", path, number);
  }
  return aside;
}

}  // namespace

SaveFile::SaveFile(const std::string& folder)
    : lock_(folder),
      folder_(folder),
      path_(fs::absolute(folder) / "saves.db"),
      goodCopyPath_(path_ + ".good"),
      secretPath_(folder + "/secret"),
      secretCopyPath_(secretPath_ + ".good"),
      notices_(lock_.held() ? std::vector<std::string>{}
                            : std::vector{lock_.postponedFor() +
                                          "; the saves are kept in memory until it can be written"}),
      // Taken before anything is read, so that a save that another game makes meanwhile is never taken for
      // the one this game read.
      seenWithoutLock_(lock_.held() ? std::nullopt : std::optional(folderState())),
      seal_(loadSecret()) {
  if (!load()) {
    setAside(path_);
    if (loadGoodCopy()) {
      worsen(SaveRepair::FromGoodCopy);
    } else {
      create();
      if (setAnythingAside_) worsen(SaveRepair::AllLost);
    }
  }
  if (!inMemory_) useJournal(*database_);
  // Copies are taken only of saves that opened whole, so that damage never reaches them. A start that
  // couldn't write them leaves them to the first commit that can.
  copiesDue_ = repair == SaveRepair::None;
  if (copiesDue_ && readyToWrite()) {
    const auto failed = keepCopies();
    if (failed) notices_.push_back(*failed);
    copiesDue_ = failed.has_value();
  }
}

SaveFile::FolderState SaveFile::folderState() const {
  return {readFile(path_), readFile(path_ + "-wal"), readFile(secretPath_)};
}

void SaveFile::takeFolder() {
  try {
    lock_.take();
  } catch (const FolderInUse& error) {
    otherGame_ = error.what();
  }
  // The first time it is held, what the folder holds must still be what this game read.
  if (!otherGame_ && seenWithoutLock_ && folderState() != *seenWithoutLock_) {
    otherGame_ = fmt::format("another game saved in {}", folder_);
  }
  if (otherGame_) {
    lock_.release();
    *otherGame_ +=
        ", which this game couldn't write to until now: it writes nothing over what the other saved";
    return;
  }
  seenWithoutLock_.reset();
}

void SaveFile::holdOnToDeletedFiles() {
  // Without it, no start could read what is committed.
  if (!fs::exists(secretPath_)) unwrittenSecret_ = seal_.secret();
  const bool folderDeleted = lock_.deleted();
  // A file put in place of the save while the folder is held is left alone, as are the commits to the save
  // wherever it was moved.
  if (!database_->moved() || (!folderDeleted && fs::exists(path_))) {
    // A lock deleted alone is taken again.
    if (folderDeleted) lock_.release();
    return;
  }
  // The open file takes commits that no start would read: the saves go on from memory, to be written whole.
  database_ = Database::fromImage(database_->image(), path_);
  inMemory_ = true;
  if (readSecret(secretPath_) != seal_.secret()) unwrittenSecret_ = seal_.secret();
  if (folderDeleted) {
    // Another game may have taken the folder since: it must be found as empty as it was left.
    lock_.release();
    seenWithoutLock_ = FolderState{};
    copiesDue_ = true;
  }
}

bool SaveFile::readyToWrite() {
  if (!lock_.held()) return false;
  try {
    setAsideWhatWaits();
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

Database SaveFile::openFile() const {
  Database file(path_);
  // The folder lock keeps every other process out, so the file is held alone. The index of its journal
  // then lives in memory: reading a save needs no new file beside it, which a full disk couldn't make.
  file.run("PRAGMA locking_mode = EXCLUSIVE");
  return file;
}

void SaveFile::useJournal(Database& file) {
  // A commit then outlives the process without waiting for the disk; a power cut can lose the last
  // few, but never part of one.
  file.run("PRAGMA journal_mode = WAL");
  file.run("PRAGMA synchronous = NORMAL");
}

void SaveFile::keepSecret(const std::string& secret) {
  if (!readyToWrite()) {
    unwrittenSecret_ = secret;
    return;
  }
  try {
    writePrivateFile(secretPath_, secret);
    unwrittenSecret_.reset();
  } catch (const std::runtime_error& error) {
    unwrittenSecret_ = secret;
    notices_.push_back(fmt::format("{}; it is kept in memory until it can be written", error.what()));
  }
}

void SaveFile::writeSecretIfUnwritten() {
  if (!unwrittenSecret_) return;
  writePrivateFile(secretPath_, *unwrittenSecret_);
  unwrittenSecret_.reset();
}

void SaveFile::writeWhole(const std::string& image) {
  writeSecretIfUnwritten();
  writePrivateFile(path_, image);
}

bool SaveFile::tryToWriteWhole(const std::string& image) {
  if (!readyToWrite()) return false;
  try {
    writeWhole(image);
    return true;
  } catch (const std::runtime_error& error) {
    notices_.push_back(
        fmt::format("{}; the saves are kept in memory until they can be written", error.what()));
    return false;
  }
}

/// A secret that is missing or cut short gives way to its copy, or else to a new one.
std::string SaveFile::loadSecret() {
  const auto copy = readSecret(secretCopyPath_);
  if (const auto secret = readSecret(secretPath_)) {
    if (copy != secret) otherSecret_ = copy;
    return *secret;
  }
  setAside(secretPath_);
  if (copy) {
    notices_.emplace_back("the secret of the saves is taken from its copy");
    worsen(SaveRepair::FromGoodCopy);
  }
  std::string secret = copy ? *copy : Seal::newSecret();
  keepSecret(secret);
  return secret;
}

std::optional<std::string> SaveFile::keepCopies() {
  try {
    writePrivateFile(goodCopyPath_, database_->image());
    if (const auto secret = readFile(secretPath_); secret && readFile(secretCopyPath_) != secret) {
      writePrivateFile(secretCopyPath_, *secret);
    }
    return std::nullopt;
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

/// False when the file is missing or damaged as a whole. Any other trouble throws, and leaves the file
/// where it is.
bool SaveFile::load() {
  if (!fs::exists(path_) || endsInsideAPage(path_)) return false;
  // Without the folder's lock, the file isn't this game's to open.
  std::optional<std::string> unopened;
  if (lock_.held()) {
    try {
      return load([&] { database_ = openFile(); });
    } catch (const Database::Error& error) {
      // In a folder that can only be read, the file opens but its journal can't be made.
      unopened = error.what();
    }
  }
  // It is played from memory then, unless a journal is there already, which holds the latest commits.
  if (fs::exists(path_ + "-wal")) {
    throw std::runtime_error(fmt::format("{}, and the latest saves are in {}-wal",
                                         unopened.value_or(lock_.postponedFor()), path_));
  }
  if (unopened) notices_.push_back(*unopened + "; the saves are kept in memory until they can be written");
  // Held in memory while it is read, so that a damaged row found meanwhile leaves the file as it is found,
  // to be set aside at the first commit that can; and afterwards only if it could be read.
  inMemory_ = true;
  inMemory_ = load([&] { database_ = Database::fromImage(*readFile(path_), path_); });
  return inMemory_;
}

bool SaveFile::load(const std::function<void()>& open) {
  try {
    open();
    if (opensMark(*database_) && isWhole(*database_)) {
      Table tables[] = {{"progress", &seal_}, {"plain", nullptr}};
      for (Table& table : tables) read(*database_, table);
      if (!tables[0].damaged.empty() || !tables[1].damaged.empty()) mend(tables);
      progress = Store(std::move(tables[0].values));
      plain = Store(std::move(tables[1].values));
      return true;
    }
  } catch (const Database::Error& error) {
    if (!error.damaged) throw;
  }
  database_.reset();
  return false;
}

/// When only the copy of the secret opens the saves, the secret was damaged and its copy takes its place.
bool SaveFile::opensMark(Database& database) {
  const auto mark = sealedMark(database);
  if (!mark) return false;
  if (seal_.open(markKey, *mark)) return true;
  if (!otherSecret_ || !Seal(*otherSecret_).open(markKey, *mark)) return false;
  setAside(secretPath_);
  keepSecret(*otherSecret_);
  seal_ = Seal(*std::exchange(otherSecret_, std::nullopt));
  notices_.emplace_back("the secret of the saves was damaged and is replaced by its copy");
  worsen(SaveRepair::FromGoodCopy);
  return true;
}

void SaveFile::read(Database& database, Table& table) {
  for (Database::Row& row : database.run(fmt::format("SELECT key, value FROM {}", table.name))) {
    const auto bytes = table.seal ? table.seal->open(row[0], row[1]) : std::optional(row[1]);
    if (auto value = bytes ? decode(*bytes) : std::nullopt) {
      table.values.emplace(row[0], std::move(*value));
    } else {
      table.damaged.push_back(std::move(row));
    }
  }
}

/// Takes what the damaged rows held from the last good copy, which stays as it is, and writes it over
/// them. The file as it was found is kept beside.
void SaveFile::mend(std::span<Table> tables) {
  if (inMemory_) {
    // The file is written whole at the first commit that can, so it is kept as it is found until then.
    setAside(path_);
  } else {
    const std::string aside = freeAsideName(path_);
    try {
      writePrivateFile(aside, database_->image());
      notices_.push_back(fmt::format("{} holds values that can't be read, and is kept as {}", path_, aside));
    } catch (const std::runtime_error& error) {
      notices_.emplace_back(error.what());
    }
  }
  std::optional<Database> copy = openGoodCopy();
  if (!copy) notices_.emplace_back("there is no readable last good copy of the saves");

  std::size_t damaged = 0, recovered = 0;
  for (Table& table : tables) {
    Table known{table.name, table.seal};
    if (copy) read(*copy, known);
    for (const Database::Row& row : table.damaged) {
      auto found = recover(row, table, known.values);
      if (found && table.values.insert(*found).second) table.recovered.push_back(found->first);
    }
    damaged += table.damaged.size();
    recovered += table.recovered.size();
  }
  notices_.push_back(fmt::format(
      "{} of {} damaged values are taken from the last good copy, the rest are lost", recovered, damaged));
  worsen(recovered < damaged ? SaveRepair::PartlyLost : SaveRepair::FromGoodCopy);

  try {
    database_->run("BEGIN IMMEDIATE");
    for (const Table& table : tables) {
      // A damaged name may be that of a sound row, which is written again with the rest.
      std::set<std::string> keys(table.recovered.begin(), table.recovered.end());
      for (const Database::Row& row : table.damaged) keys.insert(row[0]);
      for (const std::string& key : keys) {
        database_->run(fmt::format("DELETE FROM {} WHERE key = ?1", table.name), key);
        const auto entry = table.values.find(key);
        if (entry == table.values.end()) continue;
        const std::string bytes = encode(entry->second);
        database_->run(fmt::format("REPLACE INTO {} VALUES (?1, ?2)", table.name), key,
                       table.seal ? table.seal->close(key, bytes) : bytes);
      }
    }
    database_->run("COMMIT");
  } catch (const Database::Error& error) {
    database_->rollBack();
    notices_.push_back(fmt::format(
        "the mended values can't be written, so the next start mends them again: {}", error.what()));
  }
}

std::optional<std::pair<std::string, Store::Value>> SaveFile::recover(const Database::Row& row,
                                                                      const Table& table,
                                                                      const Store::Values& known) {
  // A name that a sound row has too must itself be damaged.
  if (const auto entry = known.find(row[0]); entry != known.end() && !table.values.contains(row[0])) {
    return *entry;
  }
  // A damaged name leaves the value sealed under the true one, which the copy knows.
  if (!table.seal) return std::nullopt;
  for (const auto& [name, value] : known) {
    if (table.values.contains(name)) continue;
    const auto bytes = table.seal->open(name, row[1]);
    if (auto opened = bytes ? decode(*bytes) : std::nullopt) return std::pair(name, std::move(*opened));
  }
  return std::nullopt;
}

/// The last good copy, read in memory; nothing when it is missing or not whole.
std::optional<Database> SaveFile::openGoodCopy() {
  try {
    if (auto image = readFile(goodCopyPath_)) {
      Database copy = Database::fromImage(std::move(*image), goodCopyPath_);
      const auto mark = sealedMark(copy);
      if (mark && seal_.open(markKey, *mark) && isWhole(copy)) return copy;
    }
  } catch (const std::runtime_error&) {
  }
  return std::nullopt;
}

bool SaveFile::loadGoodCopy() {
  auto copy = readFile(goodCopyPath_);
  if (!copy) return false;
  const bool written = tryToWriteWhole(*copy);
  // Without room for the file, the copy serves from memory.
  inMemory_ = !written;
  if (written ? load() : load([&] { database_ = Database::fromImage(std::move(*copy), path_); })) {
    notices_.emplace_back("going on from the last good copy of the saves");
    return true;
  }
  inMemory_ = false;
  if (written) fs::remove(path_);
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
  if (tryToWriteWhole(fresh.image())) {
    database_ = openFile();
  } else {
    database_.emplace(std::move(fresh));
    inMemory_ = true;
  }
}

void SaveFile::setAside(const std::string& path) {
  const bool there = fs::exists(path);
  setAnythingAside_ = setAnythingAside_ || there;
  asidePending_.push_back(path);
  std::string why = lock_.postponedFor();
  if (lock_.held()) {
    try {
      setAsideWhatWaits();
      return;
    } catch (const std::runtime_error& error) {
      why = error.what();
    }
  }
  if (there)
    notices_.push_back(fmt::format("{}; {} can't be read and is set aside once it can be", why, path));
}

/// Each under a new name, and its journal with it, which must not meet another file.
void SaveFile::setAsideWhatWaits() {
  while (!asidePending_.empty()) {
    const std::string& path = asidePending_.front();
    const std::string aside = freeAsideName(path);
    if (fs::exists(path)) notices_.push_back(fmt::format("{} can't be read and is kept as {}", path, aside));
    for (const char* suffix : {"-wal", "-shm", ""}) {
      if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix);
    }
    asidePending_.erase(asidePending_.begin());
  }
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
  if (progress.changedKeys().empty() && plain.changedKeys().empty() && !inMemory_ && !unwrittenSecret_ &&
      asidePending_.empty() && !otherGame_) {
    trouble = SaveTrouble::None;
    return std::nullopt;
  }
  try {
    if (!inMemory_ && !otherGame_) holdOnToDeletedFiles();
    if (!otherGame_) takeFolder();
    if (otherGame_) {
      trouble = SaveTrouble::OtherGame;
      return otherGame_;
    }
    setAsideWhatWaits();
    writeSecretIfUnwritten();
    if (inMemory_) {
      // Written whole first; the changes follow as at any commit.
      writeWhole(database_->image());
      Database file = openFile();
      useJournal(file);
      database_ = std::move(file);
      inMemory_ = false;
    }
    database_->run("BEGIN IMMEDIATE");
    write("progress", progress, &seal_);
    write("plain", plain, nullptr);
    database_->run("COMMIT");
    // Once the progress is in, of saves that opened whole, as a start takes them.
    if (copiesDue_) copiesDue_ = keepCopies().has_value();
  } catch (const std::runtime_error& error) {
    database_->rollBack();
    trouble = troubleOf(error);
    return error.what();
  }
  progress.markSaved();
  plain.markSaved();
  trouble = SaveTrouble::None;
  return std::nullopt;
}

}  // namespace kolvash
