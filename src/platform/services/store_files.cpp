/*
 * Derives the names of a save's sibling files by adding fixed suffixes to its path, and moves or
 * deletes the group through std::filesystem. Nothing is cached, so an answer describes the disk at
 * the moment of the call. File system errors come back as return values and messages, not as
 * exceptions.
 */
#include "platform/services/store_files.h"

#include <filesystem>
#include <system_error>

#include "platform/engine/log.h"

namespace services {

namespace fs = std::filesystem;

namespace {
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};
}

std::string BackupPathFor(const std::string& storePath) { return storePath + ".backup"; }
std::string NewBackupPathFor(const std::string& storePath) { return storePath + ".backup-new"; }
std::string RestoringPathFor(const std::string& storePath) { return storePath + ".restoring"; }

bool FileExists(const std::string& path) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a dangling link still counts as a taken name.
  return fs::exists(fs::symlink_status(path, ec)) && !ec;
}

long long FileSize(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  return ec ? -1 : static_cast<long long>(size);
}

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

std::string NextDamagedPath(const std::string& path) {
  for (int n = 1;; ++n) {
    std::string candidate = path + ".damaged-" + std::to_string(n);
    // A leftover journal also blocks a name, because SQLite would pair it with whatever database
    // moved there. With .damaged-1 and only .damaged-2-journal present, the result is .damaged-3.
    if (!FileExists(candidate) && !FileExists(candidate + "-journal")) return candidate;
  }
}

bool MoveDatabaseAside(const std::string& path, const std::string& target, std::string* error) {
  std::error_code ec;
  // The main file goes first: if this fails, nothing has moved yet.
  fs::rename(path, target, ec);
  if (ec) {
    if (error) *error = ec.message();
    return false;
  }
  for (const char* suffix : kCompanions) {
    const std::string companion = path + suffix;
    if (!FileExists(companion)) continue;
    fs::rename(companion, target + suffix, ec);
    if (ec) engine::Debug::LogWarning("store: could not move " + FileName(companion) + " aside: " + ec.message());
  }
  return true;
}

bool RemoveStoreFiles(const std::string& storePath, std::string* error) {
  bool ok = true;
  for (const std::string& base : {storePath, BackupPathFor(storePath), NewBackupPathFor(storePath),
                                  RestoringPathFor(storePath)}) {
    for (const std::string& suffix : {std::string(), std::string("-journal"), std::string("-wal"), std::string("-shm")}) {
      std::error_code ec;
      // Removing a file that does not exist sets no error. After a real error the loop carries on,
      // and *error keeps the last one.
      fs::remove(base + suffix, ec);
      if (ec) {
        ok = false;
        if (error) *error = FileName(base + suffix) + ": " + ec.message();
      }
    }
  }
  return ok;
}

}  // namespace services
