// The saves of one data folder: an SQLite file with sealed progress, its secret and its last good copy.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/database.h"
#include "platform/desktop/files.h"
#include "platform/desktop/seal.h"
#include "platform/saves.h"

namespace kolvash {

class SaveFile : public Saves {
public:
  /// Throws, with one line for the player, when the folder can't be used or another game has it.
  explicit SaveFile(const std::string& folder);

  std::optional<std::string> commit() override;

  /// What went wrong while opening and how it was got over; empty on an ordinary start.
  const std::vector<std::string>& notices() const { return notices_; }

private:
  std::string loadSecret(const std::string& path);
  bool load();
  bool loadGoodCopy();
  void create();
  void setAside(const std::string& path);
  Store read(const std::string& table, const Seal* seal);
  void write(const std::string& table, const Store& store, const Seal* seal);

  FolderLock lock_;
  std::string path_;
  std::string goodCopyPath_;
  std::vector<std::string> notices_;
  Seal seal_;
  std::optional<Database> database_;
};

}  // namespace kolvash
