// A damaged save at start: kept aside byte for byte, the player told, and the last good values
// back from the backup when there is one.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "platform/services/sqlite_analytics.h"
#include "platform/services/sqlite_store.h"
#include "platform/services/store_files.h"
#include "services/store_test_support.h"

using services::SqliteStore;
using namespace store_testing;

namespace {

// Ways a save file gets damaged. Each gets a save that has seen two saves (backup = second).
struct Damage {
  // Becomes part of the test name, so it must be unique and use only letters, digits and
  // underscores.
  const char* name;
  std::function<void(const std::string& path)> apply;
};

// The same bytes on each run, starting 11, 84, 157, so the file does not begin with SQLite's
// header text and cannot pass for a database.
void Garbage(const std::string& path) {
  std::string bytes;
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 73 + 11) % 251);
  WriteBytes(path, bytes);
}
// Keeps the SQLite header but loses the later pages, so the start of the file still looks right.
void Truncate(const std::string& path) { std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2); }
// SQLite opens a file of zero length as a new, empty database without an error, so this damage
// does not show up as a failed open.
void Empty(const std::string& path) { std::filesystem::resize_file(path, 0); }
// Overwrites the start of a table's first page (its b-tree header), keeping the file header.
void ScribbleOverTable(const std::string& path, const char* table) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?1", -1, &s, nullptr);
  sqlite3_bind_text(s, 1, table, -1, SQLITE_STATIC);
  // Stays 0 when the table is not found, which the check below rejects along with page 1, where
  // the file header is.
  const int64_t page = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
  sqlite3_finalize(s);
  sqlite3_close(db);
  ASSERT_GT(page, 1);
  std::string bytes = ReadBytes(path);
  // SQLite numbers pages from 1, so page 3 starts at byte 8192. The 4096 must equal the page size
  // of the store's files, or the scribble lands elsewhere.
  const size_t start = static_cast<size_t>(page - 1) * 4096;
  ASSERT_LT(start + 64, bytes.size());
  // 0x5a is not one of SQLite's b-tree page types, so reading the table reports corruption instead
  // of returning odd rows.
  for (size_t i = start; i < start + 64; ++i) bytes[i] = '\x5a';
  WriteBytes(path, bytes);
}
void ScribbleOverValues(const std::string& path) { ScribbleOverTable(path, "kv"); }
// The game's values can still be read here: only a check of the whole file finds the damage.
void ScribbleOverEvents(const std::string& path) { ScribbleOverTable(path, "analytics_events"); }
// Readable values that differ from the saved 4 and 125, so a test would notice if they were taken
// from this text.
void NotASaveAtAll(const std::string& path) { WriteBytes(path, "PointCounter=999999\nLevelCounter=101\n"); }

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Damage. Without it
// a failing parameter is printed as raw bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

const Damage kDamages[] = {
    {"garbage", Garbage},
    {"truncated", Truncate},
    {"emptied", Empty},
    {"values_scribbled", ScribbleOverValues},
    {"events_scribbled", ScribbleOverEvents},
    {"text", NotASaveAtAll},
};

// Each test and damage pair gets its own fixture, hence its own folder and save. dir must be
// declared before path, whose initialiser uses it.
class RecoveryTest : public ::testing::TestWithParam<Damage> {
 protected:
  // Two saves, with enough data that the tables span several pages.
  void MakeSave() {
    // Both objects are local, so the save is closed before a test damages it. analytics is
    // declared second and so is destroyed before the store whose database it uses.
    auto store = SqliteStore::Open(path).store;
    services::SqliteAnalytics analytics(store->database(), [] { return 0.0; });
    for (int i = 0; i < 40; ++i) analytics.LogEvent("LEVEL_" + std::to_string(i) + "_LOADED", "Count", 1);
    for (int i = 0; i < 60; ++i) store->SetString("filler" + std::to_string(i), std::string(200, 'a' + i % 26));
    store->SetInt("LevelCounter", 3);
    store->SetInt("PointCounter", 50);
    ASSERT_TRUE(store->TrySave());
    // Different values from the first save, so a restored 4 and 125 can only come from the second
    // one.
    store->SetInt("LevelCounter", 4);
    store->SetInt("PointCounter", 125);
    ASSERT_TRUE(store->TrySave());
  }
  QuietLog quiet;
  ScratchDir dir;
  std::string path = dir.File("lateral.db");
};

TEST_P(RecoveryTest, TheBackupBringsBackTheLastGoodSave) {
  MakeSave();
  GetParam().apply(path);
  // Read before Open, which moves the damaged file aside and puts another in its place.
  const std::string damaged = ReadBytes(path);

  auto result = SqliteStore::Open(path);
  EXPECT_NE(result.playerMessage.find("restored"), std::string::npos) << result.playerMessage;
  EXPECT_NE(result.playerMessage.find("lateral.db.damaged-1"), std::string::npos) << result.playerMessage;
  EXPECT_TRUE(ReadBytes(path + ".damaged-1") == damaged) << "the damaged file is kept as it was";
  EXPECT_EQ(result.store->GetInt("LevelCounter"), 4);
  EXPECT_EQ(result.store->GetInt("PointCounter"), 125);
  EXPECT_TRUE(result.store->persistent());

  // The restored save is an ordinary one again.
  result.store->SetInt("PointCounter", 150);
  ASSERT_TRUE(result.store->TrySave());
  // Closes the store so that the next Open depends on what reached the disk.
  result.store.reset();
  auto again = SqliteStore::Open(path);
  // An empty message shows that the restored file is not taken for damaged a second time.
  EXPECT_EQ(again.playerMessage, "");
  EXPECT_EQ(again.store->GetInt("PointCounter"), 150);
}

TEST_P(RecoveryTest, WithoutABackupTheGameStartsOverAndKeepsTheDamagedFile) {
  MakeSave();
  // Must follow MakeSave, whose saves create the backup.
  std::filesystem::remove(services::BackupPathFor(path));
  GetParam().apply(path);
  const std::string damaged = ReadBytes(path);

  auto result = SqliteStore::Open(path);
  // True for the "emptied" case alone; the other damages leave bytes to keep.
  if (damaged.empty()) {
    // An empty file with nothing to restore is simply a save that was never written.
    EXPECT_EQ(result.playerMessage, "");
  } else {
    EXPECT_NE(result.playerMessage.find("starts over"), std::string::npos) << result.playerMessage;
    EXPECT_TRUE(ReadBytes(path + ".damaged-1") == damaged) << "the damaged file is kept as it was";
  }
  EXPECT_FALSE(result.store->HasKey("LevelCounter"));
  EXPECT_TRUE(result.store->persistent());
}

INSTANTIATE_TEST_SUITE_P(Damages, RecoveryTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreRecovery, ADamagedBackupIsSetAsideToo) {
  QuietLog quiet;
  ScratchDir dir;
  const std::string path = dir.File("lateral.db"), backup = services::BackupPathFor(path);
  {
    auto store = SqliteStore::Open(path).store;
    store->SetInt("LevelCounter", 4);
    ASSERT_TRUE(store->TrySave());
  }
  // The block above has closed the store, so neither file is open when it is overwritten.
  Garbage(path);
  Garbage(backup);
  auto result = SqliteStore::Open(path);
  EXPECT_NE(result.playerMessage.find("starts over"), std::string::npos) << result.playerMessage;
  EXPECT_TRUE(services::FileExists(path + ".damaged-1"));
  // The backup's copy is numbered under its own name, apart from that of the save.
  EXPECT_TRUE(services::FileExists(backup + ".damaged-1"));
  EXPECT_FALSE(result.store->HasKey("LevelCounter"));
}

TEST(StoreRecovery, RepeatedDamageNeverOverwritesAnEarlierDamagedCopy) {
  QuietLog quiet;
  ScratchDir dir;
  const std::string path = dir.File("lateral.db");
  WriteBytes(path, "first broken save");
  // The result is a temporary, so the store closes at the end of this statement and the next write
  // replaces the fresh save it left at path.
  SqliteStore::Open(path);
  WriteBytes(path, "second broken save");
  SqliteStore::Open(path);
  EXPECT_EQ(ReadBytes(path + ".damaged-1"), "first broken save");
  EXPECT_EQ(ReadBytes(path + ".damaged-2"), "second broken save");
}

TEST(StoreRecovery, RemovingTheStoreFilesKeepsDamagedCopies) {
  QuietLog quiet;
  ScratchDir dir;
  const std::string path = dir.File("lateral.db");
  WriteBytes(path, "broken");
  {
    // Opening the broken file creates the .damaged-1 copy; the save that follows gives the removal
    // below a real store to delete.
    auto store = SqliteStore::Open(path).store;
    store->SetInt("LevelCounter", 2);
    ASSERT_TRUE(store->TrySave());
  }
  ASSERT_TRUE(services::RemoveStoreFiles(path, nullptr));
  EXPECT_FALSE(services::FileExists(path));
  EXPECT_FALSE(services::FileExists(services::BackupPathFor(path)));
  EXPECT_TRUE(services::FileExists(path + ".damaged-1"));
  // The copy still lying beside the save must not count as a sign of damage.
  EXPECT_EQ(SqliteStore::Open(path).playerMessage, "") << "a fresh start on purpose is not a damaged save";
}

}  // namespace
