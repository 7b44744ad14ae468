// The player's stored values in one SQLite file (table kv: key TEXT PRIMARY KEY, kind, value).
//
// Values live in memory; Save() writes every change since the last successful save in ONE
// transaction, so after a crash the file holds either the old or the new set, never a mix.
// A save that fails (file locked by another program, read-only or full disk) is logged, the
// values stay in memory and the next Save() tries again with everything still unsaved.
//
// Opening never throws away the player's progress: a damaged file is moved aside next to itself
// (lateral.db.damaged-N) and the last good save is restored from the backup written after each
// successful save; the player is told in plain words (StoreOpenResult::playerMessage).
// See store_files.h for the files involved.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "platform/engine/services.h"
#include "platform/engine/stored_value.h"

namespace services {

class Database;
class SqliteStore;

using StoredValue = engine::StoredValue;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

struct StoreOpenResult {
  std::unique_ptr<SqliteStore> store;  // never null
  std::string playerMessage;           // empty when all is fine; otherwise show it to the player
  // The same message in the string tables: its key and the damaged file's name for {file}.
  std::string playerMessageKey;
  std::string keptAs;
};

struct StoreOptions {
  int busyTimeoutMs = 250;  // how long a statement waits for another program's lock
  bool writeBackup = true;  // keep lateral.db.backup after each successful save
};

class SqliteStore : public engine::KeyValueStore {
 public:
  static StoreOpenResult Open(const std::string& path, const StoreOptions& options = {});
  ~SqliteStore() override;

  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int fallback = 0) const override;
  float GetFloat(const std::string& key, float fallback = 0) const override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void Save() override { TrySave(); }

  // Save() with its outcome: true when every change is on disk.
  bool TrySave();
  bool hasUnsavedChanges() const { return !dirty_.empty(); }
  // False when this run cannot write the file at all (in use, unreadable, damaged and stuck):
  // values are then kept in memory only and the open message says so.
  bool persistent() const { return notPersistentReason_.empty(); }
  const std::string& path() const { return path_; }
  // The connection shared with the analytics log and the notification schedule.
  const std::shared_ptr<Database>& database() const { return db_; }

 private:
  SqliteStore(std::string path, std::shared_ptr<Database> db, StoredValues values, StoreOptions options);
  static StoreOpenResult OpenFresh(const std::string& path, const StoreOptions& options, StoredValues seed);
  static StoreOpenResult OpenInMemory(const std::string& path, const StoreOptions& options, std::string reason);
  static StoreOpenResult RecoverDamaged(const std::string& path, const StoreOptions& options, const std::string& why);
  void Set(const std::string& key, StoredValue value);
  void WriteBackup();

  std::string path_;
  std::shared_ptr<Database> db_;
  StoredValues values_;
  std::set<std::string, std::less<>> dirty_;  // changed or deleted since the last successful save
  StoreOptions options_;
  std::string notPersistentReason_;
};

// <pref dir>/lateral.db, where SDL keeps this game's files for the user (falls back to the
// working directory, with a warning, if SDL cannot name one).
std::string DefaultStorePath();

}  // namespace services
