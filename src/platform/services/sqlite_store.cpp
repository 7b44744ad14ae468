// Opening, recovery and saving of the player's store.
//
// Contents: 1. reading a file  2. opening and recovery  3. values  4. saving and the backup
#include "platform/services/sqlite_store.h"

#include <sqlite3.h>
#include <SDL.h>

#include <charconv>
#include <cmath>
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

// --- 1. Reading a file -----------------------------------------------------------------------

// What a look at a file found.
enum class Verdict {
  Missing,     // nothing at the path
  Good,        // opened, passed the integrity check, every value read
  InUse,       // another program holds a lock on it: leave it alone
  Unreadable,  // no permission, or not a file (a folder, a broken link): left alone unless restored over
  Damaged,     // not a database, truncated, or fails the integrity check: move it aside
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

// A stored number the file holds but that cannot be read as one: repaired after opening.
enum class NumberKind { Int, Float };

}  // namespace

struct SqliteStore::Opened {
  Verdict verdict = Verdict::Damaged;
  std::shared_ptr<Database> db;
  StoredValues values;
  std::map<std::string, NumberKind, std::less<>> unreadable;
  std::string detail;  // why it is not Good, for the log

  // Has the progress key, readable or not.
  bool HasProgress(const StoreOptions& o) const { return values.count(o.progressKey) || unreadable.count(o.progressKey); }
  // Good enough to continue from: good, with a readable progress key.
  bool Usable(const StoreOptions& o) const { return verdict == Verdict::Good && values.count(o.progressKey); }
};

namespace {

using Opened = SqliteStore::Opened;

Opened Failed(Verdict verdict, std::string detail) {
  Opened p;
  p.verdict = verdict;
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

bool InIntRange(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// An "int" row's value as an int: an integer in range, a whole float in range, or decimal text.
bool ReadStoredInt(const Statement& rows, int* out) {
  switch (rows.ColumnType(2)) {
    case SQLITE_INTEGER: {
      const int64_t v = rows.ColumnInt(2);
      if (!InIntRange(v)) return false;
      *out = static_cast<int>(v);
      return true;
    }
    case SQLITE_FLOAT: {
      const double d = rows.ColumnDouble(2);
      if (!std::isfinite(d) || d != std::floor(d) || d < INT32_MIN || d > INT32_MAX) return false;
      *out = static_cast<int>(d);
      return true;
    }
    case SQLITE_TEXT: {
      const std::string text = rows.ColumnText(2);
      int64_t v = 0;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
      if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !InIntRange(v)) return false;
      *out = static_cast<int>(v);
      return true;
    }
    default: return false;
  }
}

bool ReadStoredFloat(const Statement& rows, float* out) {
  const int type = rows.ColumnType(2);
  if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return false;
  const double d = rows.ColumnDouble(2);
  if (!std::isfinite(d) || std::fabs(d) > 3.0e38) return false;
  *out = static_cast<float>(d);
  return true;
}

int LoadValues(Database& db, Opened* out) {
  Statement exists(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'kv'");
  const bool hasTable = exists.Step();
  if (!exists.ok()) return exists.code();
  if (!hasTable) return SQLITE_OK;

  Statement rows(db, "SELECT key, kind, value FROM kv");
  while (rows.Step()) {
    const std::string key = rows.ColumnText(0), kind = rows.ColumnText(1);
    if (kind == "string") {
      if (rows.ColumnType(2) == SQLITE_TEXT) out->values[key] = rows.ColumnText(2);
      else engine::Debug::LogWarning("store: ignored stored key '" + key + "': its value is not a valid string");
      continue;
    }
    if (kind == "float") {
      float f = 0;
      if (ReadStoredFloat(rows, &f)) out->values[key] = f;
      else out->unreadable[key] = NumberKind::Float;
      continue;
    }
    // "int", or a kind the file has lost: every key the game keeps is a number, so read it as one.
    int i = 0;
    if (ReadStoredInt(rows, &i)) out->values[key] = i;
    else out->unreadable[key] = NumberKind::Int;
  }
  return rows.code();
}

bool IsPlainFileOrMissing(const std::string& path) {
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);  // follows links: a broken one is "not found"
  return fs::is_regular_file(st);
}

Opened ReadFile(const std::string& path, Database::Mode mode, const StoreOptions& options) {
  if (!FileExists(path)) return Failed(Verdict::Missing, "there is no file");
  // A folder, a device or a broken link is nothing SQLite should open (a pipe would block).
  if (!IsPlainFileOrMissing(path)) return Failed(Verdict::Unreadable, "not a file");
  int code = 0;
  std::string error;
  auto db = Database::Open(path, mode, options.busyTimeoutMs, &code, &error);
  if (!db) return Failed(Classify(code), error);
  if (mode != Database::Mode::ReadOnly) {
    if (int rc = ConfigureForWriting(*db)) return Failed(Classify(rc), db->lastError());
  }
  std::string verdict;
  if (int rc = db->IntegrityCheck(&verdict)) return Failed(Classify(rc), verdict);
  if (verdict != "ok") return Failed(Verdict::Damaged, "integrity_check: " + verdict);

  // Nothing is written here: a file that is not used is moved aside exactly as it was found.
  Opened p;
  if (int rc = LoadValues(*db, &p)) return Failed(Classify(rc), db->lastError());
  p.verdict = Verdict::Good;
  p.db = std::move(db);
  return p;
}

// Files of ours a crash can leave half written: a backup or a restored save being copied.
void RemoveLeftovers(const std::string& path) {
  std::error_code ec;
  for (const std::string& base : {NewBackupPathFor(path), RestoringPathFor(path)})
    for (const char* suffix : {"", "-journal"}) fs::remove(base + suffix, ec);
}

// Player messages: plain words, no paths beyond the file's own name. Each sentence has its key in
// the string tables, where {file} stands for the name of the damaged file kept aside.
struct NoticeText {
  const char* key;
  const char* english;
};
constexpr NoticeText kRestored{"ui.save.restored", "Your progress was restored from a backup."};
constexpr NoticeText kKeptAs{"ui.save.keptAs", "The damaged save was kept as {file}."};
constexpr NoticeText kStartOver{"ui.save.startOver",
                                "Your saved game was damaged and could not be restored, so the game starts over. "
                                "The damaged file was kept as {file}."};
constexpr NoticeText kInUse{"ui.save.inUse",
                            "Your saved game is in use by another copy of Lateral. You can play, but progress from "
                            "this session will not be saved."};
constexpr NoticeText kUnreadable{"ui.save.unreadable",
                                 "Your saved game can't be opened on this device. You can play, but progress from "
                                 "this session will not be saved."};
constexpr NoticeText kStuck{"ui.save.stuck",
                            "Your saved game could not be set aside. You can play, but progress from this session "
                            "will not be saved."};

StoreNotice NoticeOf(const NoticeText& text, const std::string& aside = "") {
  return {text.key, text.english, aside.empty() ? "" : FileName(aside)};
}
// Adds a sentence to what the player is told (after what is there already).
void Tell(StoreOpenResult& r, const NoticeText& text, const std::string& aside = "") {
  r.notices.push_back(NoticeOf(text, aside));
  r.playerMessage = NoticeMessage(r.notices, nullptr);
}
// The restore, said first, with the damaged file's name when one was kept.
void TellRestored(StoreOpenResult& r, const std::string& aside) {
  std::vector<StoreNotice> first{NoticeOf(kRestored)};
  if (!aside.empty()) first.push_back(NoticeOf(kKeptAs, aside));
  r.notices.insert(r.notices.begin(), first.begin(), first.end());
  r.playerMessage = NoticeMessage(r.notices, nullptr);
}

// What went wrong with a save, for the player and the log.
std::string SaveProblemText(int rc) {
  switch (rc & 0xff) {
    case SQLITE_READONLY: return "the save file or its folder is read-only";
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH: return "the save file's folder cannot be written";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "the save file is locked by another program";
    case SQLITE_FULL: return "the disk is full";
    default: return ErrorText(rc);
  }
}

}  // namespace

// --- 2. Opening and recovery -----------------------------------------------------------------

SqliteStore::SqliteStore(std::string path, std::shared_ptr<Database> db, StoredValues values, StoreOptions options)
    : path_(std::move(path)), db_(std::move(db)), values_(std::move(values)), options_(std::move(options)) {}

SqliteStore::~SqliteStore() = default;

StoreOpenResult SqliteStore::Open(const std::string& path, const StoreOptions& options) {
  RemoveLeftovers(path);
  const std::string backupPath = BackupPathFor(path);
  Opened main = ReadFile(path, Database::Mode::ReadWrite, options);
  if (main.verdict == Verdict::Good && main.HasProgress(options)) return FromFile(path, options, std::move(main));

  Opened backup = ReadFile(backupPath, Database::Mode::ReadOnly, options);
  if (main.verdict == Verdict::InUse) {
    // Not ours to move: play from the backup (or from the start) in memory.
    engine::Debug::LogError("store: " + FileName(path) + " is locked by another program (" + main.detail + ")");
    StoredValues seed = backup.Usable(options) ? std::move(backup.values) : StoredValues{};
    StoreOpenResult r = OpenInMemory(path, options, "the save file is in use by another program", std::move(seed));
    Tell(r, kInUse);
    return r;
  }
  if (main.verdict == Verdict::Good) main.detail = "it holds no saved progress";
  if (backup.Usable(options)) return RestoreFromBackup(path, options, main, backup);

  switch (main.verdict) {
    case Verdict::Missing: return OpenFresh(path, options, {});
    case Verdict::Good: return FromFile(path, options, std::move(main));  // no progress yet: a first run
    case Verdict::InUse:
    case Verdict::Unreadable: {
      engine::Debug::LogError("store: cannot open " + FileName(path) + " (" + main.detail + ")");
      StoreOpenResult r = OpenInMemory(path, options, "the save file cannot be opened");
      Tell(r, kUnreadable);
      return r;
    }
    case Verdict::Damaged: break;
  }
  main.db.reset();
  const std::string aside = NextDamagedPath(path);
  engine::Debug::LogError("store: " + FileName(path) + " is damaged (" + main.detail + "), and there is no usable "
                          "backup (" + backup.detail + "); keeping it as " + FileName(aside));
  std::string error;
  if (!MoveDatabaseAside(path, aside, &error)) {
    engine::Debug::LogError("store: could not move the damaged save aside: " + error);
    StoreOpenResult r = OpenInMemory(path, options, "the damaged save file could not be moved aside");
    Tell(r, kStuck);
    return r;
  }
  if (backup.verdict == Verdict::Damaged) {
    backup.db.reset();
    if (!MoveDatabaseAside(backupPath, NextDamagedPath(backupPath), &error))
      engine::Debug::LogError("store: could not move the damaged backup aside: " + error);
  }
  StoreOpenResult r = OpenFresh(path, options, {});
  if (r.playerMessage.empty()) Tell(r, kStartOver, aside);
  return r;
}

StoreOpenResult SqliteStore::FromFile(const std::string& path, const StoreOptions& options, Opened opened) {
  auto store = std::unique_ptr<SqliteStore>(new SqliteStore(path, opened.db, std::move(opened.values), options));
  // A read-only file that lacks the table is still readable: it just holds nothing yet.
  if (int rc = EnsureSchema(*opened.db); rc != SQLITE_OK && (rc & 0xff) != SQLITE_READONLY)
    engine::Debug::LogWarning("store: cannot prepare " + FileName(path) + " (" + ErrorText(rc) + ")");
  if (opened.db->readOnly())
    engine::Debug::LogWarning("store: " + FileName(path) + " is read-only; saves will fail until it can be written");
  if (!opened.unreadable.empty()) {
    // Repair value by value: the backup's when it has one, never the first-run defaults over
    // everything else.
    Opened backup = ReadFile(BackupPathFor(path), Database::Mode::ReadOnly, options);
    for (const auto& [key, kind] : opened.unreadable) {
      const auto fromBackup = backup.values.find(key);
      const StoredValue* b = fromBackup == backup.values.end() ? nullptr : &fromBackup->second;
      const auto listed = options.repairValues.find(key);
      const int fallback = listed == options.repairValues.end() ? 0 : listed->second;
      StoredValue repaired = kind == NumberKind::Float ? StoredValue(engine::ReadFloat(b, static_cast<float>(fallback)))
                                                       : StoredValue(engine::ReadInt(b, fallback));
      engine::Debug::LogWarning("store: the stored value of '" + key + "' is not a number; repaired " +
                                (b ? "from the backup" : "to its starting value"));
      store->Set(key, std::move(repaired));
    }
  }
  return {std::move(store), "", {}};
}

StoreOpenResult SqliteStore::RestoreFromBackup(const std::string& path, const StoreOptions& options, Opened& main,
                                               Opened& backup) {
  const std::string backupPath = BackupPathFor(path);
  main.db.reset();
  std::string aside, error;
  if (main.verdict != Verdict::Missing) {
    aside = NextDamagedPath(path);
    engine::Debug::LogError("store: " + FileName(path) + " cannot be used (" + main.detail + "); keeping it as " +
                            FileName(aside) + " and continuing from " + FileName(backupPath));
    if (!MoveDatabaseAside(path, aside, &error)) {
      engine::Debug::LogError("store: could not move the save aside: " + error);
      StoreOpenResult r = OpenInMemory(path, options, "the save file could not be replaced by its backup",
                                       std::move(backup.values));
      Tell(r, kStuck);
      TellRestored(r, "");
      return r;
    }
  } else {
    engine::Debug::LogError("store: " + FileName(path) + " is missing; continuing from " + FileName(backupPath));
  }

  // The whole backup (values, analytics, reminders) is copied beside the save, checked, and only
  // then renamed into its place: the save path never holds a half-made copy.
  const std::string restoring = RestoringPathFor(path);
  int rc = backup.db->CopyTo(restoring, &error);
  StoredValues values = std::move(backup.values);
  backup.db.reset();
  if (rc == SQLITE_OK) {
    Opened copy = ReadFile(restoring, Database::Mode::ReadOnly, options);
    copy.db.reset();
    std::error_code ec;
    if (copy.Usable(options)) fs::rename(restoring, path, ec);
    else error = copy.detail;
    if (copy.Usable(options) && !ec) {
      Opened restored = ReadFile(path, Database::Mode::ReadWrite, options);
      if (restored.verdict == Verdict::Good) {
        engine::Debug::Log("store: restored " + FileName(path) + " from " + FileName(backupPath));
        StoreOpenResult r = FromFile(path, options, std::move(restored));
        r.store->backupDue_ = false;  // the backup is this very save
        TellRestored(r, aside);
        return r;
      }
      error = restored.detail;
    } else if (ec) {
      error = ec.message();
    }
  }
  // The copy did not work: start a new file and save the backup's values into it.
  engine::Debug::LogWarning("store: could not copy the backup (" + error + "); saving its values into a new file");
  RemoveLeftovers(path);
  std::error_code ec;
  if (IsPlainFileOrMissing(path)) {
    fs::remove(path, ec);  // our own copy; what was here before is already aside
    fs::remove(path + "-journal", ec);
  }
  StoreOpenResult r = OpenFresh(path, options, std::move(values));
  TellRestored(r, r.playerMessage.empty() ? aside : "");
  return r;
}

StoreOpenResult SqliteStore::OpenFresh(const std::string& path, const StoreOptions& options, StoredValues seed) {
  int code = 0;
  std::string error;
  auto db = Database::Open(path, Database::Mode::ReadWriteCreate, options.busyTimeoutMs, &code, &error);
  if (db) {
    code = ConfigureForWriting(*db);
    // The new table waits for the first save (the first-run defaults): one sync for both.
    if (code == SQLITE_OK) db->JoinBatch();
    if (code == SQLITE_OK) code = EnsureSchema(*db);
    if (code != SQLITE_OK) error = db->lastError();
  }
  if (!db || code != SQLITE_OK) {
    engine::Debug::LogError("store: cannot create " + FileName(path) + " (" + error + ")");
    StoreOpenResult r = OpenInMemory(path, options, "the save file cannot be created", std::move(seed));
    Tell(r, kUnreadable);
    return r;
  }
  auto store = std::unique_ptr<SqliteStore>(new SqliteStore(path, std::move(db), {}, options));
  if (!seed.empty()) {
    for (auto& [key, value] : seed) store->Set(key, std::move(value));
    store->TrySave();
  }
  return {std::move(store), "", {}};
}

StoreOpenResult SqliteStore::OpenInMemory(const std::string& path, const StoreOptions& options, std::string reason,
                                          StoredValues seed) {
  int code = 0;
  std::string error;
  auto db = Database::Open(":memory:", Database::Mode::ReadWriteCreate, options.busyTimeoutMs, &code, &error);
  if (db) EnsureSchema(*db);
  auto store = std::unique_ptr<SqliteStore>(new SqliteStore(path, std::move(db), std::move(seed), options));
  store->notPersistentReason_ = std::move(reason);
  return {std::move(store), "", {}};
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
  auto it = values_.find(key);
  // Writing back what is already on disk (the start-up redraws do) needs no save.
  if (it != values_.end() && it->second == value && !dirty_.count(key)) return;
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

std::string SqliteStore::saveProblem() const { return persistent() ? saveProblem_ : notPersistentReason_; }

void SqliteStore::Save() {
  if (held_) saveWanted_ = true;
  else TrySave();
}

bool SqliteStore::ReleaseSaves() {
  held_ = false;
  if (!saveWanted_) return true;
  saveWanted_ = false;
  return TrySave();
}

bool SqliteStore::TrySave() {
  if (!persistent()) {
    if (!dirty_.empty()) engine::Debug::LogWarning("store: not saved: " + notPersistentReason_);
    return false;
  }
  bool rowsWaiting = db_->inTransaction();  // an open batch of reminder writes
  for (const SaveParticipant* p : db_->saveParticipants()) rowsWaiting = rowsWaiting || p->hasPendingRows();
  if (dirty_.empty() && !rowsWaiting) return true;

  // The file was read-only when it was opened; perhaps it is not any more.
  if (db_->readOnly() && db_->ReopenForWriting()) ConfigureForWriting(*db_);

  const bool progressChanged = dirty_.count(options_.progressKey) != 0;
  const bool valuesChanged = !dirty_.empty();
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
    for (SaveParticipant* p : db_->saveParticipants())
      if (rc == SQLITE_OK && p->hasPendingRows()) rc = p->WritePendingRows();
    if (rc == SQLITE_OK) rc = tx.Commit();
  }
  if (rc != SQLITE_OK) {
    const bool firstFailure = saveProblem_.empty();
    saveProblem_ = SaveProblemText(rc);
    if (firstFailure || valuesChanged)
      engine::Debug::LogWarning("store: save failed (" + saveProblem_ + "); " + std::to_string(dirty_.size()) +
                                " unsaved values are kept for the next save");
    return false;
  }
  for (SaveParticipant* p : db_->saveParticipants()) p->PendingRowsCommitted();
  dirty_.clear();
  saveProblem_.clear();
  if (options_.writeBackup && valuesChanged && (backupDue_ || progressChanged) && WriteBackup()) backupDue_ = false;
  if (onSaveFinished_) onSaveFinished_();
  return true;
}

// The backup is a full copy, written to a new file, checked like a save found at start, and only
// then renamed over the old backup: a crash mid-copy, or a copy of damage, leaves the old one.
bool SqliteStore::WriteBackup() {
  const std::string fresh = NewBackupPathFor(path_), backup = BackupPathFor(path_);
  std::error_code ec;
  fs::remove(fresh, ec);
  fs::remove(fresh + "-journal", ec);
  std::string error;
  if (db_->CopyTo(fresh, &error) == SQLITE_OK) {
    Opened copy = ReadFile(fresh, Database::Mode::ReadOnly, options_);
    copy.db.reset();
    if (copy.Usable(options_)) {
      fs::rename(fresh, backup, ec);
      if (!ec) return true;
      error = ec.message();
    } else {
      error = "the copy is not a good save: " + copy.detail;
    }
  }
  engine::Debug::LogWarning("store: backup not written (" + error + ")");
  fs::remove(fresh, ec);
  fs::remove(fresh + "-journal", ec);
  return false;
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

std::string NoticeMessage(const std::vector<StoreNotice>& notices, const engine::TextService* texts) {
  std::string message;
  for (const StoreNotice& n : notices)
    message += (message.empty() ? "" : " ") + engine::Localised(texts, n.key, n.english, {{"file", n.file}});
  return message;
}

}  // namespace services
