// The files that make up one save, and the moves the store makes with them.
//
//   lateral.db               the save (SQLite, rollback journal)
//   lateral.db-journal       present only during a save, or after a crash in one (SQLite rolls it back)
//   lateral.db.backup        the last good save with progress (refreshed at a session's first save
//                            and when the level counter changes)
//   lateral.db.backup-new    a backup being written (renamed over .backup once complete and checked)
//   lateral.db.restoring     the backup being copied back as the save (renamed over lateral.db)
//   lateral.db.damaged-N     a save found damaged or unusable at start, kept for the player (never
//                            deleted by us)
#pragma once

#include <string>

namespace services {

std::string BackupPathFor(const std::string& storePath);
std::string NewBackupPathFor(const std::string& storePath);
std::string RestoringPathFor(const std::string& storePath);

// The first of "<path>.damaged-1", "-2", ... for which no file exists.
std::string NextDamagedPath(const std::string& path);

// Renames `path` and its SQLite companion files (-journal, -wal, -shm) to `target` (+ the same
// suffixes), so that a hot journal stays with the database it belongs to. False if the main file
// could not be moved (the error is in *error); companions that fail to move are logged.
bool MoveDatabaseAside(const std::string& path, const std::string& target, std::string* error);

// Deletes the save, its companions and its backup (a fresh start on purpose, --fresh-store).
// Damaged copies set aside earlier are left alone.
bool RemoveStoreFiles(const std::string& storePath, std::string* error);

bool FileExists(const std::string& path);
// Size in bytes, or -1 when the file cannot be examined.
long long FileSize(const std::string& path);
// The last component of a path, for messages that name a file without the whole path.
std::string FileName(const std::string& path);

}  // namespace services
