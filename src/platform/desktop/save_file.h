// The saves of one data folder: an SQLite file with sealed progress, its secret and their last good copies.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/desktop/database.h"
#include "platform/desktop/files.h"
#include "platform/desktop/seal.h"
#include "platform/saves.h"

namespace kolvash {

class SaveFile : public Saves {
public:
  /// Throws, with one line for the player, when the folder can't be used or another game has it. A folder
  /// that there is no room for, or that can only be read, is played from memory until it can be written.
  explicit SaveFile(const std::string& folder);

  std::optional<std::string> commit() override;

  /// What went wrong while opening and how it was got over; empty on an ordinary start.
  const std::vector<std::string>& notices() const { return notices_; }

private:
  /// One table as it was read.
  struct Table {
    const char* name;
    const Seal* seal;
    Store::Values values = {};
    /// Rows, as key and bytes, whose seal did not open or whose value made no sense.
    std::vector<Database::Row> damaged = {};
    /// Keys whose values came back in place of damaged rows.
    std::vector<std::string> recovered = {};
  };

  /// The files of the saves as they are on the disk, each missing or with its contents.
  struct FolderState {
    std::optional<std::string> save, journal, secret;
    bool operator==(const FolderState&) const = default;
  };

  static void read(Database& database, Table& table);
  /// What a damaged row held, by what the last good copy `known` holds.
  static std::optional<std::pair<std::string, Store::Value>> recover(const Database::Row& row,
                                                                     const Table& table,
                                                                     const Store::Values& known);

  FolderState folderState() const;
  /// When the folder or the file was deleted while the game played, takes the saves back into memory; a
  /// deleted secret is written again.
  void holdOnToDeletedFiles();
  /// Takes the folder's lock, unless it is held, and makes sure that no other game saved there meanwhile.
  void takeFolder();
  /// False while the folder isn't this game's, or something that must be set aside first can't be.
  bool readyToWrite();
  std::string loadSecret();
  /// Writes the secret, or else keeps it for the first commit that finds room.
  void keepSecret(const std::string& secret);
  /// The file, opened for this process alone.
  Database openFile() const;
  static void useJournal(Database& file);
  void writeSecretIfUnwritten();
  /// Puts `image` in place of the file, after the secret when that is still to be written.
  void writeWhole(const std::string& image);
  /// False, with a notice, when it can't be written.
  bool tryToWriteWhole(const std::string& image);
  bool load();
  /// Reads the saves from the database that `open` puts in place.
  bool load(const std::function<void()>& open);
  bool opensMark(Database& database);
  void mend(std::span<Table> tables);
  std::optional<Database> openGoodCopy();
  bool loadGoodCopy();
  void create();
  /// Why they couldn't be written, if they couldn't.
  std::optional<std::string> keepCopies();
  /// Moves a file out of the way now, or else at the first commit that can.
  void setAside(const std::string& path);
  /// Throws when one of them can't be moved.
  void setAsideWhatWaits();
  void worsen(SaveRepair to) { repair = std::max(repair, to); }
  void write(const std::string& table, const Store& store, const Seal* seal);

  FolderLock lock_;
  std::string folder_;
  std::string path_;
  std::string goodCopyPath_;
  std::string secretPath_;
  std::string secretCopyPath_;
  std::vector<std::string> notices_;
  /// What the folder held when the game started without its lock, which another game may take meanwhile.
  std::optional<FolderState> seenWithoutLock_;
  /// Set when another game saved in the folder meanwhile: nothing is written over that, for good.
  std::optional<std::string> otherGame_;
  /// Files to move out of the way before anything is written.
  std::vector<std::string> asidePending_;
  /// The copy of the secret, when it differs from the secret.
  std::optional<std::string> otherSecret_;
  bool setAnythingAside_ = false;
  /// The saves opened whole, and their copies are still to be taken.
  bool copiesDue_ = false;
  /// A secret that couldn't be written yet.
  std::optional<std::string> unwrittenSecret_;
  /// The saves are held in memory until the file can be written whole, at the next commit.
  bool inMemory_ = false;
  Seal seal_;
  std::optional<Database> database_;
};

}  // namespace kolvash
