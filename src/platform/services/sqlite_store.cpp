// Opening, recovery and saving of the player's store.
//
// Contents: 1. probing a file  2. opening and recovery  3. values  4. saving and the backup
#include "platform/services/sqlite_store.h"

#include <sqlite3.h>
#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "platform/engine/localised_text.h"
#include "platform/engine/log.h"
#include "platform/engine/stored_value.h"
#include "platform/services/sqlite_database.h"
#include "platform/services/store_files.h"

namespace services {

namespace fs = std::filesystem;

namespace {

// --- 1. Probing a file -----------------------------------------------------------------------

// What a look at an existing file found.
enum class Verdict {
  Good,        // opened, passed quick_check, values read
  InUse,       // another program holds a lock on it: leave it alone
  Unreadable,  // no permission, or not a file we can open: leave it alone
  Damaged,     // not a database, truncated, or fails quick_check: move it aside
};

Verdict Classify(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Verdict::InUse;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_NOMEM:
    case SQLITE_READONLY: return Verdict::Unreadable;
    default: return Verdict::Damaged;
  }
}

struct Probe {
  Verdict verdict = Verdict::Damaged;
  std::shared_ptr<Database> db;
  StoredValues values;
  std::string detail;  // why it is not Good, for the log
};

Probe Failed(int code, std::string detail) {
  Probe p;
  p.verdict = Classify(code);
  p.detail = std::move(detail);
  return p;
}

// Rollback journal rather than WAL: a save is a handful of rows written a few times per level, so
// WAL's speed buys nothing, while with a rollback journal the file at rest is complete on its own
// (no -wal file holding committed saves), which is what we move aside, restore and copy; it also
// needs no shared-memory file, which some phone and network file systems lack. synchronous=FULL
// makes a committed save survive power loss too, not only a crash of the game.
int ConfigureForWriting(Database& db) {
  int rc = db.Exec("PRAGMA journal_mode=DELETE");
  if (rc == SQLITE_OK) rc = db.Exec("PRAGMA synchronous=FULL");
  return rc;
}

int EnsureSchema(Database& db) {
  return db.Exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)");
}

int LoadValues(Database& db, StoredValues* out) {
  Statement exists(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'kv'");
  const bool hasTable = exists.Step();
  if (!exists.ok()) return exists.code();
  if (!hasTable) return SQLITE_OK;

  Statement rows(db, "SELECT key, kind, value FROM kv");
  while (rows.Step()) {
    const std::string key = rows.ColumnText(0), kind = rows.ColumnText(1);
    if (kind == "int" && rows.ColumnType(2) == SQLITE_INTEGER) {
      const int64_t v = rows.ColumnInt(2);
      if (v >= INT32_MIN && v <= INT32_MAX) {
        (*out)[key] = static_cast<int>(v);
        continue;
      }
    } else if (kind == "float" && (rows.ColumnType(2) == SQLITE_FLOAT || rows.ColumnType(2) == SQLITE_INTEGER)) {
      (*out)[key] = static_cast<float>(rows.ColumnDouble(2));
      continue;
    } else if (kind == "string" && rows.ColumnType(2) == SQLITE_TEXT) {
      (*out)[key] = rows.ColumnText(2);
      continue;
    }
    engine::Debug::LogWarning("store: ignored stored key '" + key + "': its value is not a valid " +
                              (kind.empty() ? std::string("value") : kind));
  }
  return rows.code();
}

Probe ProbeFile(const std::string& path, Database::Mode mode, const StoreOptions& options) {
  int code = 0;
  std::string error;
  auto db = Database::Open(path, mode, options.busyTimeoutMs, &code, &error);
  if (!db) return Failed(code, error);
  if (mode != Database::Mode::ReadOnly) {
    if (int rc = ConfigureForWriting(*db)) return Failed(rc, db->lastError());
  }
  std::string verdict;
  if (int rc = db->QuickCheck(&verdict)) return Failed(rc, verdict);
  if (verdict != "ok") return Failed(SQLITE_CORRUPT, "quick_check: " + verdict);

  Probe p;
  if (int rc = LoadValues(*db, &p.values)) return Failed(rc, db->lastError());
  if (mode != Database::Mode::ReadOnly) {
    // A read-only file that lacks the table is still readable: it just holds nothing yet.
    const int rc = EnsureSchema(*db);
    if (rc != SQLITE_OK && rc != SQLITE_READONLY) return Failed(rc, db->lastError());
  }
  p.verdict = Verdict::Good;
  p.db = std::move(db);
  return p;
}

// Player messages: plain words, no paths beyond the file's own name. Each has its key in the
// string tables, where {file} stands for the name of the damaged file kept aside.
struct PlayerMessage {
  const char* key;
  const char* english;
};
constexpr PlayerMessage kRestored{"ui.save.restored",
                                  "Your saved game was damaged, so it was restored from its last backup. The damaged "
                                  "file was kept as {file}."};
constexpr PlayerMessage kStartOver{"ui.save.startOver",
                                   "Your saved game was damaged and could not be restored, so the game starts over. "
                                   "The damaged file was kept as {file}."};
constexpr PlayerMessage kInUse{"ui.save.inUse",
                               "Your saved game is in use by another copy of Lateral. You can play, but progress "
                               "from this session will not be saved."};
constexpr PlayerMessage kUnreadable{"ui.save.unreadable",
                                    "Your saved game can't be opened on this device. You can play, but progress from "
                                    "this session will not be saved."};
constexpr PlayerMessage kStuck{"ui.save.stuck",
                               "Your saved game is damaged and could not be set aside. You can play, but progress "
                               "from this session will not be saved."};

void Tell(StoreOpenResult& r, const PlayerMessage& message, const std::string& aside = "") {
  r.playerMessageKey = message.key;
  r.keptAs = aside.empty() ? "" : FileName(aside);
  r.playerMessage = engine::FillPlaceholders(message.english, {{"file", r.keptAs}});
}

}  // namespace

// --- 2. Opening and recovery -----------------------------------------------------------------

SqliteStore::SqliteStore(std::string path, std::shared_ptr<Database> db, StoredValues values, StoreOptions options)
    : path_(std::move(path)), db_(std::move(db)), values_(std::move(values)), options_(options) {}

SqliteStore::~SqliteStore() = default;

StoreOpenResult SqliteStore::Open(const std::string& path, const StoreOptions& options) {
  if (!FileExists(path)) return OpenFresh(path, options, {});

  // An empty file holds no save; with a good backup beside it, it is a save that was lost.
  const bool emptyFile = FileSize(path) == 0;
  if (emptyFile && FileExists(BackupPathFor(path))) {
    Probe backup = ProbeFile(BackupPathFor(path), Database::Mode::ReadOnly, options);
    if (backup.verdict == Verdict::Good && !backup.values.empty())
      return RecoverDamaged(path, options, "the file is empty");
  }

  Probe main = ProbeFile(path, Database::Mode::ReadWrite, options);
  switch (main.verdict) {
    case Verdict::Good: {
      auto store = std::unique_ptr<SqliteStore>(new SqliteStore(path, main.db, std::move(main.values), options));
      if (main.db->readOnly())
        engine::Debug::LogWarning("store: " + FileName(path) + " is read-only; saves will fail until it can be written");
      return {std::move(store), "", "", ""};
    }
    case Verdict::InUse: {
      engine::Debug::LogError("store: " + FileName(path) + " is locked by another program (" + main.detail + ")");
      StoreOpenResult r = OpenInMemory(path, options, "the save file is in use by another program");
      Tell(r, kInUse);
      return r;
    }
    case Verdict::Unreadable: {
      engine::Debug::LogError("store: cannot open " + FileName(path) + " (" + main.detail + ")");
      StoreOpenResult r = OpenInMemory(path, options, "the save file cannot be opened");
      Tell(r, kUnreadable);
      return r;
    }
    case Verdict::Damaged: break;
  }
  main.db.reset();
  return RecoverDamaged(path, options, main.detail);
}

StoreOpenResult SqliteStore::RecoverDamaged(const std::string& path, const StoreOptions& options, const std::string& why) {
  const std::string aside = NextDamagedPath(path);
  engine::Debug::LogError("store: " + FileName(path) + " is damaged (" + why + "); keeping it as " + FileName(aside));
  std::string error;
  if (!MoveDatabaseAside(path, aside, &error)) {
    engine::Debug::LogError("store: could not move the damaged save aside: " + error);
    StoreOpenResult r = OpenInMemory(path, options, "the damaged save file could not be moved aside");
    Tell(r, kStuck);
    return r;
  }

  const std::string backupPath = BackupPathFor(path);
  Probe backup;
  if (FileExists(backupPath)) backup = ProbeFile(backupPath, Database::Mode::ReadOnly, options);
  else backup.detail = "there is no backup";

  if (backup.verdict != Verdict::Good) {
    engine::Debug::LogError("store: no usable backup (" + backup.detail + "); starting from defaults");
    if (backup.verdict == Verdict::Damaged && FileExists(backupPath)) {
      const std::string backupAside = NextDamagedPath(backupPath);
      if (!MoveDatabaseAside(backupPath, backupAside, &error))
        engine::Debug::LogError("store: could not move the damaged backup aside: " + error);
    }
    StoreOpenResult r = OpenFresh(path, options, {});
    if (r.playerMessage.empty()) Tell(r, kStartOver, aside);
    return r;
  }

  // Restore the whole backup (values, analytics, notification schedule) as the new save.
  int rc = backup.db->CopyTo(path, &error);
  StoredValues values = std::move(backup.values);
  backup.db.reset();
  if (rc == SQLITE_OK) {
    Probe restored = ProbeFile(path, Database::Mode::ReadWrite, options);
    if (restored.verdict == Verdict::Good) {
      engine::Debug::Log("store: restored " + FileName(path) + " from " + FileName(backupPath));
      auto store = std::unique_ptr<SqliteStore>(new SqliteStore(path, restored.db, std::move(restored.values), options));
      StoreOpenResult r{std::move(store), "", "", ""};
      Tell(r, kRestored, aside);
      return r;
    }
    error = restored.detail;
  }
  // The copy did not work: start a new file and save the backup's values into it.
  engine::Debug::LogWarning("store: could not copy the backup (" + error + "); saving its values into a new file");
  std::error_code ec;
  fs::remove(path, ec);  // our own partial copy; the damaged original is already aside
  fs::remove(path + "-journal", ec);
  StoreOpenResult r = OpenFresh(path, options, std::move(values));
  if (r.playerMessage.empty()) Tell(r, kRestored, aside);
  return r;
}

StoreOpenResult SqliteStore::OpenFresh(const std::string& path, const StoreOptions& options, StoredValues seed) {
  int code = 0;
  std::string error;
  auto db = Database::Open(path, Database::Mode::ReadWriteCreate, options.busyTimeoutMs, &code, &error);
  if (db) {
    code = ConfigureForWriting(*db);
    if (code == SQLITE_OK) code = EnsureSchema(*db);
    if (code != SQLITE_OK) error = db->lastError();
  }
  if (!db || code != SQLITE_OK) {
    engine::Debug::LogError("store: cannot create " + FileName(path) + " (" + error + ")");
    StoreOpenResult r = OpenInMemory(path, options, "the save file cannot be created");
    Tell(r, kUnreadable);
    for (auto& [key, value] : seed) r.store->Set(key, std::move(value));
    return r;
  }
  auto store = std::unique_ptr<SqliteStore>(new SqliteStore(path, std::move(db), {}, options));
  if (!seed.empty()) {
    for (auto& [key, value] : seed) store->Set(key, std::move(value));
    store->TrySave();
  }
  return {std::move(store), "", "", ""};
}

StoreOpenResult SqliteStore::OpenInMemory(const std::string& path, const StoreOptions& options, std::string reason) {
  int code = 0;
  std::string error;
  auto db = Database::Open(":memory:", Database::Mode::ReadWriteCreate, options.busyTimeoutMs, &code, &error);
  if (db) EnsureSchema(*db);
  auto store = std::unique_ptr<SqliteStore>(new SqliteStore(path, std::move(db), {}, options));
  store->notPersistentReason_ = std::move(reason);
  return {std::move(store), "", "", ""};
}

// --- 3. Values -------------------------------------------------------------------------------

bool SqliteStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

int SqliteStore::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  return engine::ReadInt(it == values_.end() ? nullptr : &it->second, fallback);
}

float SqliteStore::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  return engine::ReadFloat(it == values_.end() ? nullptr : &it->second, fallback);
}

std::string SqliteStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return engine::ReadString(it == values_.end() ? nullptr : &it->second, fallback);
}

void SqliteStore::Set(const std::string& key, StoredValue value) {
  values_[key] = std::move(value);
  dirty_.insert(key);
}

void SqliteStore::SetInt(const std::string& key, int value) { Set(key, value); }
void SqliteStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void SqliteStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void SqliteStore::DeleteKey(const std::string& key) {
  if (values_.erase(key)) dirty_.insert(key);
}

// --- 4. Saving and the backup ----------------------------------------------------------------

bool SqliteStore::TrySave() {
  if (!persistent()) {
    if (!dirty_.empty()) engine::Debug::LogWarning("store: not saved: " + notPersistentReason_);
    return false;
  }
  if (dirty_.empty()) return true;

  int rc = SQLITE_OK;
  {
    Database::Transaction tx(*db_);
    rc = tx.code();
    for (auto key = dirty_.begin(); rc == SQLITE_OK && key != dirty_.end(); ++key) {
      auto it = values_.find(*key);
      if (it == values_.end()) {
        Statement del(*db_, "DELETE FROM kv WHERE key = ?1");
        del.Bind(1, std::string_view(*key)).Run();
        rc = del.code();
        continue;
      }
      Statement put(*db_,
                    "INSERT INTO kv (key, kind, value) VALUES (?1, ?2, ?3) "
                    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
      put.Bind(1, std::string_view(*key));
      if (const int* i = std::get_if<int>(&it->second)) put.Bind(2, std::string_view("int")).Bind(3, int64_t{*i});
      else if (const float* f = std::get_if<float>(&it->second)) put.Bind(2, std::string_view("float")).Bind(3, double{*f});
      else put.Bind(2, std::string_view("string")).Bind(3, std::string_view(std::get<std::string>(it->second)));
      put.Run();
      rc = put.code();
    }
    if (rc == SQLITE_OK) rc = tx.Commit();
  }
  if (rc != SQLITE_OK) {
    engine::Debug::LogWarning("store: save failed (" + ErrorText(rc) + "); " + std::to_string(dirty_.size()) +
                              " unsaved values are kept for the next save");
    return false;
  }
  dirty_.clear();
  if (options_.writeBackup) WriteBackup();
  return true;
}

// After every successful save: the file is a few pages, so a full copy costs about as much as the
// save itself, and the backup is then always the newest good save rather than one from a while ago.
// Written to a new file and renamed over the old backup, so a crash mid-copy leaves the old one.
void SqliteStore::WriteBackup() {
  const std::string fresh = NewBackupPathFor(path_), backup = BackupPathFor(path_);
  std::error_code ec;
  fs::remove(fresh, ec);
  fs::remove(fresh + "-journal", ec);
  std::string error;
  if (db_->CopyTo(fresh, &error) != SQLITE_OK) {
    engine::Debug::LogWarning("store: backup not written (" + error + ")");
    fs::remove(fresh, ec);
    return;
  }
  fs::rename(fresh, backup, ec);
  if (ec) engine::Debug::LogWarning("store: backup not written (" + ec.message() + ")");
}

std::string DefaultStorePath() {
  char* dir = SDL_GetPrefPath("Lateral", "Lateral");
  if (!dir) {
    engine::Debug::LogWarning(std::string("store: no folder for saved games (") + SDL_GetError() +
                              "); saving in the working directory");
    return "lateral.db";
  }
  std::string path = std::string(dir) + "lateral.db";
  SDL_free(dir);
  return path;
}

}  // namespace services
