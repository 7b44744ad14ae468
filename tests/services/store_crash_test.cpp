// A game killed in the middle of a save: the file then holds the old or the new set of values,
// complete, and never needs recovery.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/services/sqlite_store.h"
#include "platform/services/store_files.h"
#include "services/store_test_support.h"

using services::SqliteStore;
using namespace store_testing;

namespace {

constexpr int kKeys = 24;
constexpr int kKills = 30;

std::string Key(int i) { return "counter" + std::to_string(i); }

// Saves forever, every key holding the same number, one higher at each save. Writes one byte to
// `ready` after its first save so the parent never kills a child that has not saved yet.
[[noreturn]] void SaveForever(const std::string& path, int ready) {
  engine::Debug::SetEcho(false);
  auto store = SqliteStore::Open(path).store;
  for (int value = store->GetInt(Key(0)) + 1;; ++value) {
    for (int i = 0; i < kKeys; ++i) store->SetInt(Key(i), value);
    store->SetString("note", std::string(static_cast<size_t>(value % 7) * 300, 'n'));  // vary the page count
    if (!store->TrySave()) _exit(3);
    if (ready >= 0) {
      const char byte = 1;
      if (write(ready, &byte, 1) != 1) _exit(4);
      close(ready);
      ready = -1;
    }
  }
}

// Every key the same value: the number of the save that is on disk.
int ConsistentValue(const std::map<std::string, std::string>& raw, const std::string& what) {
  const std::string first = raw.count(Key(0)) ? raw.at(Key(0)) : "";
  for (int i = 1; i < kKeys; ++i) {
    const std::string v = raw.count(Key(i)) ? raw.at(Key(i)) : "";
    EXPECT_EQ(v, first) << what << ": " << Key(i) << " differs from " << Key(0);
  }
  return first.empty() ? 0 : std::stoi(first.substr(first.find(':') + 1));
}

TEST(StoreCrash, KilledMidSaveLeavesTheOldOrTheNewValuesComplete) {
  QuietLog quiet;
  ScratchDir dir;
  const std::string path = dir.File("lateral.db");
  int lastSeen = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      SaveForever(path, pipeFds[1]);
    }
    close(pipeFds[1]);
    char byte = 0;
    ASSERT_EQ(read(pipeFds[0], &byte, 1), 1) << "the child never saved";
    close(pipeFds[0]);
    // Let it run a varying while into its next saves, then kill it wherever it is.
    usleep(static_cast<useconds_t>((kill * 7919) % 9000));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own (exit " << WEXITSTATUS(status) << ")";

    // The backup must be whole too: it is what a damaged save is restored from.
    ConsistentValue(RawValues(services::BackupPathFor(path)), "backup");

    auto reopened = SqliteStore::Open(path);
    EXPECT_EQ(reopened.playerMessage, "");
    const int value = ConsistentValue(RawValues(path), "save");
    EXPECT_GT(value, lastSeen) << "each child saved at least once";
    EXPECT_EQ(reopened.store->GetInt(Key(0)), value);
    lastSeen = value;
  }
}

}  // namespace

namespace {

// --- Killed while saving, refreshing the backup, or recovering a damaged save ---------------

constexpr int kRecoveryKills = 220;

// The level follows the lamps, and both are written in one save: a file where they disagree holds
// half a save.
int LevelFor(int lamps) { return lamps / 75 + 1; }

// Opens the save (recovering it when needed), then saves forever, one step of 25 lamps at a
// time, the level changing every third save (which refreshes the backup). Reports each lamp
// balance that TrySave confirmed on `report`.
[[noreturn]] void PlayForever(const std::string& path, int report) {
  engine::Debug::SetEcho(false);
  auto store = SqliteStore::Open(path).store;
  for (int lamps = store->GetInt("PointCounter");;) {
    lamps += 25;
    store->SetInt("PointCounter", lamps);
    store->SetInt("LevelCounter", LevelFor(lamps));
    if (!store->TrySave()) _exit(3);
    if (write(report, &lamps, sizeof lamps) != sizeof lamps) _exit(4);
  }
}

// A copy the game can continue from: whole once its journal (if any) is rolled back, and with a
// readable level. Looked at in a copy of the files, so the look changes nothing.
bool GoodCopy(const std::string& original) {
  const std::string path = original + ".look";
  std::error_code ec;
  std::filesystem::remove(path, ec);
  std::filesystem::remove(path + "-journal", ec);
  if (!services::FileExists(original)) return false;
  std::filesystem::copy_file(original, path, ec);
  if (services::FileExists(original + "-journal")) std::filesystem::copy_file(original + "-journal", path + "-journal", ec);
  sqlite3* db = nullptr;
  bool good = false;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
      good = std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) == "ok";
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  good = good && RawValues(path).count("LevelCounter");
  std::filesystem::remove(path, ec);
  std::filesystem::remove(path + "-journal", ec);
  return good;
}

int Lamps(const std::map<std::string, std::string>& raw) {
  auto it = raw.find("PointCounter");
  return it == raw.end() ? 0 : std::stoi(it->second.substr(it->second.find(':') + 1));
}

TEST(StoreCrash, KillsDuringSavesBackupsAndRecoveryNeverLoseConfirmedProgress) {
  QuietLog quiet;
  ScratchDir dir;
  const std::string path = dir.File("lateral.db"), backup = services::BackupPathFor(path);
  unsigned random = 12345;
  auto next = [&] { return random = random * 1103515245u + 12345u, (random >> 8) % 100000; };
  int confirmed = 0;  // the newest balance a save reported as done
  for (int kill = 0; kill < kRecoveryKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    // Every third start finds its save damaged, so that recovery is running when the kill comes.
    int floor = confirmed;
    if (kill % 3 == 2 && services::FileExists(backup)) {
      floor = Lamps(RawValues(backup));  // the damage loses what the backup does not hold
      switch (kill % 4) {
        case 0: WriteBytes(path, std::string(5000, '\x42')); break;
        case 1: std::filesystem::remove(path); break;
        case 2: WriteBytes(path, ""); break;
        default: WriteBytes(path, "x"); break;
      }
    }
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      PlayForever(path, fds[1]);
    }
    close(fds[1]);
    int lamps = 0;
    // Half the kills come at any moment from the start (the open, a recovery, the first save and
    // its backup), half at any moment of the saves that follow.
    if (kill % 2 == 1 && read(fds[0], &lamps, sizeof lamps) == sizeof lamps) confirmed = std::max(confirmed, lamps);
    usleep(static_cast<useconds_t>(next() % (kill % 2 == 1 ? 8000 : 25000)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own (exit " << WEXITSTATUS(status) << ")";
    confirmed = std::max(floor, lamps);
    while (read(fds[0], &lamps, sizeof lamps) == sizeof lamps) confirmed = std::max(confirmed, lamps);
    close(fds[0]);

    if (confirmed > 0) {
      EXPECT_TRUE(GoodCopy(path) || GoodCopy(backup)) << "neither the save nor the backup can be continued from";
    }
    auto reopened = SqliteStore::Open(path).store;
    lamps = reopened->GetInt("PointCounter");
    EXPECT_GE(lamps, confirmed) << "a confirmed save was lost";
    if (lamps > 0) {
      EXPECT_EQ(reopened->GetInt("LevelCounter"), LevelFor(lamps)) << "half a save";
    }
    confirmed = std::max(confirmed, lamps);
  }
  EXPECT_GT(confirmed, 25 * kRecoveryKills / 4) << "the children got far enough to be killed mid-save";
}

}  // namespace
