// Helpers for the store tests: a scratch folder per test, and reading a save file directly with
// SQLite (not through the store), so a test sees what is really on disk.
#pragma once

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/engine/log.h"

namespace store_testing {

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lateral-services-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The kv table as text ("int:5", "string:abc"), read straight from the file; empty if unreadable.
inline std::map<std::string, std::string> RawValues(const std::string& dbPath) {
  std::map<std::string, std::string> out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM kv", -1, &s, nullptr) == SQLITE_OK) {
      while (sqlite3_step(s) == SQLITE_ROW) {
        auto text = [&](int c) {
          const unsigned char* t = sqlite3_column_text(s, c);
          return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(s, c)) : std::string();
        };
        out[text(0)] = text(1) + ":" + text(2);
      }
    }
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return out;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Another program holding the save file locked until released or destroyed: BEGIN EXCLUSIVE
// keeps everyone else out, BEGIN IMMEDIATE lets others read but not write.
class ForeignLock {
 public:
  explicit ForeignLock(const std::string& path, const char* begin = "BEGIN EXCLUSIVE") {
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    locked_ = sqlite3_exec(db_, begin, nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~ForeignLock() {
    Release();
    sqlite3_close(db_);
  }
  bool locked() const { return locked_; }
  void Release() {
    if (locked_) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    locked_ = false;
  }

 private:
  sqlite3* db_ = nullptr;
  bool locked_ = false;
};

// Keeps the test output readable: the store logs its (expected) complaints.
struct QuietLog {
  QuietLog() {
    engine::Debug::SetEcho(false);
    engine::Debug::ClearLines();
  }
  ~QuietLog() { engine::Debug::SetEcho(true); }
};

}  // namespace store_testing
