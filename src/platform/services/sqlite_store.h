// The player's stored values in one SQLite file (table kv: key TEXT PRIMARY KEY, kind, value).
//
// Values live in memory; Save() writes every change since the last successful save in ONE
// transaction (with the analytics events waiting for it), so after a crash the file holds either
// the old or the new set, never a mix. A save that fails (file locked by another program,
// read-only file or folder, full disk) is logged and kept in saveProblem(); the values stay in
// memory and the next Save() tries again with everything still unsaved.
//
// A file counts as a good save only when the full integrity check passes and every value in it
// is read; it holds progress when it has the progress key ("LevelCounter"). The backup
// (lateral.db.backup) is copied only from a good save that holds progress, and checked the same
// way before it replaces the old one: at the first save of a session and at each save that
// changes the progress key (a level completed or skipped), not at every counter change.
//
// Opening never throws away the player's progress. When the save is missing, empty, damaged,
// unreadable or without progress and the backup is good, the game continues from the backup:
// the file found is moved aside (lateral.db.damaged-N), the backup is copied next to the save
// and renamed into its place, and the player is told once (StoreOpenResult::playerMessage). The
// backup itself is only ever read meanwhile, so a crash at any moment of this leaves a good
// backup, and the next start simply recovers again. A stored number that cannot be read (text,
// NULL, a blob, a fraction, beyond 32 bits) is repaired on its own: the backup's value, else
// `StoreOptions::repairValues`, else 0. See store_files.h for the files involved.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <variant>

#include "platform/engine/services.h"
#include "platform/engine/stored_value.h"

namespace services {

class Database;
class SqliteStore;

using StoredValue = engine::StoredValue;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

// One sentence of the store's word to the player, as the string tables know it.
struct StoreNotice {
  std::string key;      // in the string tables
  std::string english;  // the reference wording, with {file} in it where the name goes
  std::string file;     // the file's name for {file}
};

struct StoreOpenResult {
  std::unique_ptr<SqliteStore> store;  // never null
  std::string playerMessage;           // empty when all is fine; otherwise show it to the player
  std::vector<StoreNotice> notices;    // the same message, sentence by sentence, for translation
};

// The notices as one message in the language of `texts` (English without tables).
std::string NoticeMessage(const std::vector<StoreNotice>& notices, const engine::TextService* texts);

struct StoreOptions {
  int busyTimeoutMs = 250;  // how long a statement waits for another program's lock
  bool writeBackup = true;  // keep lateral.db.backup
  // A save holds the player's progress when it has this key.
  std::string progressKey = "LevelCounter";
  // What an unreadable stored number becomes when the backup has no readable value for it
  // (keys not listed become 0): level 1, the switches on.
  std::map<std::string, int, std::less<>> repairValues = {
      {"LevelCounter", 1}, {"Sound", 1}, {"Music", 1}, {"Vibration", 1}};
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
  void Save() override;

  // A window's start-up: from HoldSaves() until ReleaseSaves() (its first frame is on screen) a
  // Save() only notes that one is wanted and nothing is written, so the first frame waits for no
  // disk. ReleaseSaves() then saves once, if a save was asked for, with the reminder writes and
  // the events of the start-up in the same transaction, and the session's backup after it. Only
  // what was never confirmed waits: TrySave() writes at once, held or not.
  void HoldSaves() { held_ = true; }
  bool savesHeld() const { return held_; }
  bool ReleaseSaves();

  // Save() with its outcome: true when every change is on disk. This is the moment a save is
  // finished (and durable); the hook set with OnSaveFinished runs just before it returns true.
  bool TrySave();
  void OnSaveFinished(std::function<void()> hook) { onSaveFinished_ = std::move(hook); }
  bool hasUnsavedChanges() const { return !dirty_.empty(); }
  // False when this run cannot write the file at all (in use, unreadable and stuck): values are
  // then kept in memory only and the open message says so.
  bool persistent() const { return notPersistentReason_.empty(); }
  // Why saving does not work, in plain words ("the save file is read-only"); empty while saves
  // work. Set by a failed save, cleared by the next one that succeeds.
  std::string saveProblem() const;
  const std::string& path() const { return path_; }
  // The connection shared with the analytics log and the notification schedule.
  const std::shared_ptr<Database>& database() const { return db_; }

 // What reading one file found (defined with the reading code).
  struct Opened;

 private:
  SqliteStore(std::string path, std::shared_ptr<Database> db, StoredValues values, StoreOptions options);
  static StoreOpenResult FromFile(const std::string& path, const StoreOptions& options, Opened opened);
  static StoreOpenResult OpenFresh(const std::string& path, const StoreOptions& options, StoredValues seed);
  static StoreOpenResult OpenInMemory(const std::string& path, const StoreOptions& options, std::string reason,
                                      StoredValues seed = {});
  static StoreOpenResult RestoreFromBackup(const std::string& path, const StoreOptions& options, Opened& main,
                                           Opened& backup);
  void Set(const std::string& key, StoredValue value);
  bool WriteBackup();

  std::string path_;
  std::shared_ptr<Database> db_;
  StoredValues values_;
  std::set<std::string, std::less<>> dirty_;  // changed or deleted since the last successful save
  StoreOptions options_;
  std::string notPersistentReason_;
  std::string saveProblem_;
  bool backupDue_ = true;  // the session's first save refreshes the backup
  bool held_ = false;       // HoldSaves() until ReleaseSaves()
  bool saveWanted_ = false; // Save() was called while held
  std::function<void()> onSaveFinished_;
};

// <pref dir>/lateral.db, where SDL keeps this game's files for the user (falls back to the
// working directory, with a warning, if SDL cannot name one).
std::string DefaultStorePath();

}  // namespace services
