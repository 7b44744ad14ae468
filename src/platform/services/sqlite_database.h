// A thin owner of one SQLite connection, shared by the store, the analytics log and the
// notification schedule, which keep their tables in the same file. Statements bind parameters
// only; no value ever becomes part of SQL text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace services {

class Database;

// One prepared statement. Errors are kept in ok()/error() so callers can check once at the end.
class Statement {
 public:
  Statement(Database& db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, int64_t value);
  Statement& Bind(int index, double value);
  Statement& Bind(int index, std::string_view value);
  Statement& BindNull(int index);
  // Steps once: true while a row is available. Done and error both return false; see ok().
  bool Step();
  // Runs to completion (for statements without rows).
  bool Run();

  int ColumnType(int column) const;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_NULL...
  int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  std::string ColumnText(int column) const;

  bool ok() const { return code_ == 0; }
  int code() const { return code_; }  // first SQLite error code met, 0 if none

 private:
  void Fail(int code);
  Database& db_;
  sqlite3_stmt* stmt_ = nullptr;
  int code_ = 0;
};

// Rows another user of the connection keeps in memory and writes inside the next save's
// transaction (the analytics log), so that a save and what waited for it cost one sync.
class SaveParticipant {
 public:
  virtual ~SaveParticipant() = default;
  virtual bool hasPendingRows() const = 0;
  // Inserts the waiting rows; returns a SQLite result code. Called inside an open transaction.
  virtual int WritePendingRows() = 0;
  // The transaction that held them has committed: forget them.
  virtual void PendingRowsCommitted() = 0;
};

class Database {
 public:
  enum class Mode { ReadWriteCreate, ReadWrite, ReadOnly };

  // Opens `path` (":memory:" for a private in-memory database) with the hardening every file we
  // read gets: defensive mode, no triggers or views from the file, an untrusted schema. Opening
  // reads nothing yet: a file that is not a database shows itself at the first statement.
  // On failure returns null and sets *code (a SQLite result code) and *error.
  static std::shared_ptr<Database> Open(const std::string& path, Mode mode, int busyTimeoutMs, int* code,
                                        std::string* error);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs SQL without parameters (fixed statements only). Returns the SQLite result code.
  int Exec(const char* sql);
  const std::string& path() const { return path_; }
  bool inMemory() const { return path_ == ":memory:"; }
  bool readOnly() const;
  // Opens the file again for writing in place of a connection SQLite opened read-only (the file
  // was read-only then and may not be now). False, changing nothing, when it is still read-only
  // or a transaction is open.
  bool ReopenForWriting();
  std::string lastError() const;
  sqlite3* handle() const { return db_; }

  // PRAGMA integrity_check, the full one: unlike quick_check it also compares every index with
  // its table, which is what finds a damaged key text. Returns the SQLite result code of running
  // it, and sets *verdict to "ok" when it finds nothing wrong, otherwise to its first complaint.
  int IntegrityCheck(std::string* verdict);
  // Copies this database into a new file at `target` (which must not exist) with SQLite's backup
  // API, durably. Returns the SQLite result code.
  int CopyTo(const std::string& target, std::string* error);

  // BEGIN IMMEDIATE ... COMMIT, rolled back unless Commit() succeeds. Inside an open batch (see
  // JoinBatch) it joins the batch instead, and its Commit() commits the batch with it.
  class Transaction {
   public:
    explicit Transaction(Database& db);
    ~Transaction();
    bool began() const { return code_ == 0; }
    int code() const { return code_; }
    int Commit();

   private:
    Database& db_;
    int code_ = 0;
    bool open_ = false;
  };

  // A batch: small writes that need not be synced one by one (the reminder schedule written at
  // start-up) share one transaction, opened by the first of them and committed by CommitBatch()
  // at the end of the frame, or by a save that comes first. Returns false when no batch could be
  // opened (the file is locked): the caller then writes on its own.
  bool JoinBatch();
  // Commits an open batch; SQLITE_OK when none was open. A failed commit rolls the batch back.
  int CommitBatch();
  bool inTransaction() const;

  void AddSaveParticipant(SaveParticipant* p) { participants_.push_back(p); }
  void RemoveSaveParticipant(SaveParticipant* p);
  const std::vector<SaveParticipant*>& saveParticipants() const { return participants_; }

 private:
  Database(sqlite3* db, std::string path, int busyTimeoutMs) : db_(db), path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs) {}
  sqlite3* db_;
  std::string path_;
  int busyTimeoutMs_;
  bool batchOpen_ = false;
  std::vector<SaveParticipant*> participants_;
};

// A short description of a SQLite result code ("database is locked").
std::string ErrorText(int code);

// Opens a save file read-only for printing one of its tables (--events, --notifications). Null
// when the file or the table is not there (not an error), or when it cannot be read (then *error
// names the file and why).
std::shared_ptr<Database> OpenTableForReading(const std::string& storePath, const char* table, std::string* error);

}  // namespace services
