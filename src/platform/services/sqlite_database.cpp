/*
 * Wraps a SQLite connection, its statements and its transactions so that errors travel as result
 * codes instead of exceptions. A statement remembers its first error and turns later calls into
 * no-ops, so a chain of binds and a run needs one check at the end. Transactions and batches share
 * the connection's single SQLite transaction: whichever opens it first, a Transaction that finds
 * one open joins it, and its commit or rollback then settles everything in it.
 */
#include "platform/services/sqlite_database.h"

#include <sqlite3.h>

#include <algorithm>

namespace services {

std::string ErrorText(int code) { return sqlite3_errstr(code); }

// --- Statement -------------------------------------------------------------------------------

Statement::Statement(Database& db, std::string_view sql) : db_(db) {
  // The length is passed because a string_view need not end in a zero byte. If preparing fails,
  // stmt_ stays null, and binding and stepping then do nothing.
  const int rc = sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) Fail(rc);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::Fail(int code) {
  // Later errors are often only consequences, so the first one is kept.
  if (code_ == 0) code_ = code;
}

Statement& Statement::Bind(int index, int64_t value) {
  if (stmt_) {
    const int rc = sqlite3_bind_int64(stmt_, index, value);
    if (rc != SQLITE_OK) Fail(rc);
  }
  return *this;
}

Statement& Statement::Bind(int index, double value) {
  if (stmt_) {
    const int rc = sqlite3_bind_double(stmt_, index, value);
    if (rc != SQLITE_OK) Fail(rc);
  }
  return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
  if (stmt_) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's string may go before
    // the statement runs.
    const int rc = sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) Fail(rc);
  }
  return *this;
}

Statement& Statement::BindNull(int index) {
  if (stmt_) {
    const int rc = sqlite3_bind_null(stmt_, index);
    if (rc != SQLITE_OK) Fail(rc);
  }
  return *this;
}

bool Statement::Step() {
  // Stepping again after an error could run the statement anew, so a failed one stays stopped.
  if (!stmt_ || code_ != 0) return false;
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) Fail(rc);
  return false;
}

bool Statement::Run() {
  while (Step()) {
  }
  return ok();
}

int Statement::ColumnType(int column) const { return sqlite3_column_type(stmt_, column); }
int64_t Statement::ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }
double Statement::ColumnDouble(int column) const { return sqlite3_column_double(stmt_, column); }
std::string Statement::ColumnText(int column) const {
  // The text is fetched first: that call may convert the value to UTF-8, and the byte count must
  // be that of the converted form. NULL gives an empty string.
  const auto* text = sqlite3_column_text(stmt_, column);
  const int bytes = sqlite3_column_bytes(stmt_, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes)) : std::string();
}

// --- Database --------------------------------------------------------------------------------

namespace {

// A save file is outside input: a damaged or crafted one must not be able to run code through
// triggers or views, nor let ordinary statements corrupt it further.
void Harden(sqlite3* db, int busyTimeoutMs) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  // A locked file is retried for up to this many milliseconds before SQLITE_BUSY comes back.
  sqlite3_busy_timeout(db, busyTimeoutMs);
}

}  // namespace

std::shared_ptr<Database> Database::Open(const std::string& path, Mode mode, int busyTimeoutMs, int* code,
                                         std::string* error) {
  int flags = SQLITE_OPEN_NOMUTEX;  // one thread: the main loop
  switch (mode) {
    case Mode::ReadWriteCreate: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    case Mode::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
    case Mode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
  }
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    if (code) *code = rc;
    // SQLite usually hands out a handle even when opening fails; it carries the message and must
    // still be closed, after the message is copied. Closing null does nothing.
    if (error) *error = db ? sqlite3_errmsg(db) : ErrorText(rc);
    sqlite3_close(db);
    return nullptr;
  }
  Harden(db, busyTimeoutMs);
  return std::shared_ptr<Database>(new Database(db, path, busyTimeoutMs));
}

// The new connection is opened and checked before the old one is closed, so a failure leaves the
// old one in use. No Statement may be alive across the call, as it would belong to the old
// connection. Settings such as synchronous belong to a connection and must be set again by the
// caller.
bool Database::ReopenForWriting() {
  if (inMemory() || !readOnly() || inTransaction()) return false;
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_READWRITE, nullptr);
  // SQLite may open a write-protected file read-only and still report success, so the handle
  // itself is asked.
  if (rc != SQLITE_OK || sqlite3_db_readonly(db, "main") != 0) {
    sqlite3_close(db);
    return false;
  }
  Harden(db, busyTimeoutMs_);
  sqlite3_close(db_);
  db_ = db;
  return true;
}

Database::~Database() {
  CommitBatch();  // closing would roll it back
  sqlite3_close(db_);
}

int Database::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

bool Database::readOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

std::string Database::lastError() const { return sqlite3_errmsg(db_); }

int Database::IntegrityCheck(std::string* verdict) {
  Statement check(*this, "PRAGMA integrity_check(1)");
  std::string first;
  if (check.Step()) first = check.ColumnText(0);
  // Finishes the statement, so that an error after the first row is noticed too.
  check.Run();
  if (!check.ok()) {
    *verdict = ErrorText(check.code());
    return check.code();
  }
  *verdict = first.empty() ? "no answer from integrity_check" : first;
  return SQLITE_OK;
}

int Database::CopyTo(const std::string& target, std::string* error) {
  sqlite3* dest = nullptr;
  int rc = sqlite3_open_v2(target.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(dest, "PRAGMA synchronous=FULL; PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(dest, "main", db_, "main");
    if (!backup) {
      rc = sqlite3_errcode(dest);
    } else {
      // -1 copies all pages in one step.
      rc = sqlite3_backup_step(backup, -1);
      // Finishing is needed whatever the step returned, since it frees the backup object. Its code
      // counts only when the step reached SQLITE_DONE; otherwise the step's own error is kept.
      const int finish = sqlite3_backup_finish(backup);
      rc = rc == SQLITE_DONE ? finish : rc;
    }
  }
  if (rc != SQLITE_OK && error) *error = dest ? sqlite3_errmsg(dest) : ErrorText(rc);
  sqlite3_close(dest);
  return rc;
}

Database::Transaction::Transaction(Database& db) : db_(db) {
  // IMMEDIATE takes the write lock now, so a locked file shows here and not halfway through the
  // writes. When joining, no BEGIN is sent, but open_ is still set and this object may end the
  // whole transaction.
  code_ = db_.inTransaction() ? SQLITE_OK : db_.Exec("BEGIN IMMEDIATE");
  open_ = code_ == SQLITE_OK;
}

Database::Transaction::~Transaction() {
  // In a joined batch this also undoes the writes the batch already held.
  if (open_) db_.Exec("ROLLBACK");
  if (!db_.inTransaction()) db_.batchOpen_ = false;
}

int Database::Transaction::Commit() {
  // Reports why the transaction never began, or SQLITE_MISUSE for a second Commit() after a
  // successful one.
  if (!open_) return code_ ? code_ : SQLITE_MISUSE;
  const int rc = db_.Exec("COMMIT");
  // A failed COMMIT may leave the transaction open (SQLITE_BUSY); the destructor rolls it back.
  if (rc == SQLITE_OK || sqlite3_get_autocommit(db_.handle())) open_ = false;
  return rc;
}

// SQLite can roll back by itself after some errors, such as a full disk, so its autocommit state
// is asked rather than a flag of ours.
bool Database::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

bool Database::JoinBatch() {
  if (batchOpen_ && inTransaction()) return true;
  // batchOpen_ stays false here: the transaction's owner commits it, and CommitBatch() must leave
  // it alone.
  if (inTransaction()) return true;  // a transaction of the store's is open: the write joins it
  batchOpen_ = Exec("BEGIN IMMEDIATE") == SQLITE_OK;
  return batchOpen_;
}

int Database::CommitBatch() {
  if (!batchOpen_) return SQLITE_OK;
  // Cleared first, because the batch is over whether the commit succeeds or is rolled back.
  batchOpen_ = false;
  if (!inTransaction()) return SQLITE_OK;
  const int rc = Exec("COMMIT");
  if (rc != SQLITE_OK && inTransaction()) Exec("ROLLBACK");
  return rc;
}

void Database::RemoveSaveParticipant(SaveParticipant* p) {
  participants_.erase(std::remove(participants_.begin(), participants_.end(), p), participants_.end());
}

std::shared_ptr<Database> OpenTableForReading(const std::string& storePath, const char* table, std::string* error) {
  int code = 0;
  std::string message;
  auto db = Database::Open(storePath, Database::Mode::ReadOnly, 250, &code, &message);
  if (!db) {
    // SQLITE_CANTOPEN is taken as a missing file and leaves *error untouched.
    if (code != SQLITE_CANTOPEN && error) *error = storePath + ": " + message;
    return nullptr;
  }
  Statement exists(*db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
  exists.Bind(1, std::string_view(table));
  // The first statement to read the file, so one that is not a database fails here.
  const bool hasTable = exists.Step();
  if (!exists.ok()) {
    if (error) *error = storePath + ": " + ErrorText(exists.code());
    return nullptr;
  }
  // Without the table, the connection closes as db goes out of scope; exists, declared later, is
  // finalized before that.
  return hasTable ? db : nullptr;
}

}  // namespace services
