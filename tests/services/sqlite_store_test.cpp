// The store's values on disk: what a save writes, what it does not, and saves that fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/sqlite_database.h"
#include "platform/services/sqlite_store.h"
#include "platform/services/store_files.h"
#include "services/store_test_support.h"

using services::SqliteStore;
using namespace store_testing;

namespace {

// Checks SqliteStore from outside: a test sets values, saves, then reads the file through a
// separate connection with RawValues or opens the store again, which separates what is in memory
// from what is on disk. Setters and DeleteKey change memory only; TrySave writes at once and
// reports the result, while Save waits during a hold. The fixture's Open expects no message for
// the player, so tests where opening should complain call SqliteStore::Open themselves. The member
// dir must stay declared before path, which is built from it.
class StoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<SqliteStore> Open(services::StoreOptions options = {}) {
    auto result = SqliteStore::Open(path, options);
    // EXPECT and not ASSERT, because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_EQ(result.playerMessage, "");
    return std::move(result.store);
  }
  QuietLog quiet;
  ScratchDir dir;
  std::string path = dir.File("lateral.db");
};

TEST_F(StoreTest, SavedValuesOfEveryKindSurviveReopening) {
  {
    auto store = Open();
    store->SetInt("PointCounter", 175);
    store->SetInt("Negative", -3);
    store->SetFloat("LAST_PROGRESS_AMOUNT", 0.35f);
    store->SetString("Name", "Ayşe 🎉");
    EXPECT_TRUE(store->TrySave());
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("PointCounter"), 175);
  EXPECT_EQ(store->GetInt("Negative"), -3);
  // 0.35f has no exact binary form, so this equality holds only if the float comes back from the
  // file bit for bit.
  EXPECT_EQ(store->GetFloat("LAST_PROGRESS_AMOUNT"), 0.35f);
  EXPECT_EQ(store->GetString("Name"), "Ayşe 🎉");
  // Missing keys and texts read as the fallback; a number of the other kind is still the number
  // (a whole-number read drops the fraction), so an older or hand-edited save keeps its progress.
  EXPECT_FALSE(store->HasKey("HintCounter"));
  EXPECT_EQ(store->GetInt("HintCounter"), 0);
  EXPECT_EQ(store->GetString("HintCounter"), "");
  // The key exists but holds text, so the fallback 7 is returned.
  EXPECT_EQ(store->GetInt("Name", 7), 7);
  // Here the stored number wins over the fallback: 0.35 without its fraction is 0, not 7.
  EXPECT_EQ(store->GetInt("LAST_PROGRESS_AMOUNT", 7), 0);
  EXPECT_EQ(store->GetFloat("PointCounter"), 175.f);
}

TEST_F(StoreTest, KeysAndTextsAreStoredVerbatim) {
  const std::vector<std::string> awkward = {
      "it's", "say \"hi\"", "a;b", "x'; DROP TABLE kv; --", "Robert'); DELETE FROM kv;--",
      "", "%_*", "line\nbreak", "\\backslash", "ключ",
  };
  {
    auto store = Open();
    for (size_t i = 0; i < awkward.size(); ++i) {
      // The value starts at 1 because a missing key reads as 0; a lost key could otherwise pass
      // for the first entry.
      store->SetInt(awkward[i], static_cast<int>(i) + 1);
      store->SetString("text " + std::to_string(i), awkward[i]);
    }
    ASSERT_TRUE(store->TrySave());
  }
  auto store = Open();
  for (size_t i = 0; i < awkward.size(); ++i) {
    SCOPED_TRACE(awkward[i]);
    EXPECT_EQ(store->GetInt(awkward[i]), static_cast<int>(i) + 1);
    EXPECT_EQ(store->GetString("text " + std::to_string(i)), awkward[i]);
  }
  // Ten keys with a number and ten with a text make 20 rows, so no two awkward keys were merged
  // and no statement inside them ran.
  EXPECT_EQ(RawValues(path).size(), 2 * awkward.size());
}

TEST_F(StoreTest, ChangesReachTheFileOnlyWithSave) {
  auto store = Open();
  store->SetInt("LevelCounter", 4);
  ASSERT_TRUE(store->TrySave());

  store->SetInt("LevelCounter", 5);
  store->SetInt("Sound", 0);
  store->DeleteKey("Nothing");  // deleting a missing key is no change
  EXPECT_TRUE(store->hasUnsavedChanges());
  EXPECT_EQ(RawValues(path), (std::map<std::string, std::string>{{"LevelCounter", "int:4"}}));
  // Opens a second store on the same path while the first is still alive; it loads its own values
  // from the file and so gets 4, not the pending 5.
  EXPECT_EQ(Open()->GetInt("LevelCounter"), 4) << "another run must not see unsaved values";

  ASSERT_TRUE(store->TrySave());
  EXPECT_EQ(RawValues(path), (std::map<std::string, std::string>{{"LevelCounter", "int:5"}, {"Sound", "int:0"}}));

  store->DeleteKey("Sound");
  // A deletion is held back like any other change: the row stays in the file until the next save.
  EXPECT_EQ(RawValues(path).count("Sound"), 1u);
  ASSERT_TRUE(store->TrySave());
  EXPECT_EQ(RawValues(path).count("Sound"), 0u);
  EXPECT_FALSE(store->hasUnsavedChanges());
}

TEST_F(StoreTest, HeldSavesWaitForTheReleaseAndConfirmedSavesDoNot) {
  const std::string backup = services::BackupPathFor(path);
  auto store = Open();
  store->HoldSaves();
  store->SetInt("LevelCounter", 1);
  store->SetInt("PointCounter", 50);
  store->Save();
  EXPECT_TRUE(RawValues(path).empty()) << "a held save writes nothing";
  EXPECT_FALSE(services::FileExists(backup));
  store->SetInt("PointCounter", 75);  // set after the save was asked for: goes with it

  // The release performs the save that was asked for, with the values as they are now: 75, not the
  // 50 set before Save. True means that nothing failed, not that something was written, since the
  // next release returns it with no save waiting.
  EXPECT_TRUE(store->ReleaseSaves());
  EXPECT_FALSE(store->savesHeld());
  EXPECT_EQ(RawValues(path), (std::map<std::string, std::string>{{"LevelCounter", "int:1"}, {"PointCounter", "int:75"}}));
  EXPECT_EQ(RawValues(backup)["PointCounter"], "int:75") << "the session's backup follows the released save";

  // Held again: a value set without a save stays unsaved after the release, and TrySave (the
  // confirmed save) writes at once.
  store->HoldSaves();
  store->SetInt("HintCounter", 1);
  EXPECT_TRUE(store->ReleaseSaves());
  EXPECT_EQ(RawValues(path).count("HintCounter"), 0u);
  EXPECT_TRUE(store->hasUnsavedChanges());
  store->HoldSaves();
  ASSERT_TRUE(store->TrySave());
  EXPECT_EQ(RawValues(path)["HintCounter"], "int:1");
}

TEST_F(StoreTest, TheBackupFollowsASessionsFirstSaveAndEachLevelChangeOnly) {
  const std::string backup = services::BackupPathFor(path);
  auto store = Open();
  store->SetInt("PointCounter", 50);
  ASSERT_TRUE(store->TrySave());
  EXPECT_FALSE(services::FileExists(backup)) << "no progress key yet: nothing worth a backup";
  store->SetInt("LevelCounter", 1);
  // The session's second save but the first with LevelCounter in it, so this is the one that
  // creates the backup.
  ASSERT_TRUE(store->TrySave());
  EXPECT_EQ(RawValues(backup)["PointCounter"], "int:50");

  store->SetInt("PointCounter", 125);  // a counter change: the save only
  ASSERT_TRUE(store->TrySave());
  EXPECT_EQ(RawValues(backup)["PointCounter"], "int:50");
  store->SetInt("LevelCounter", 2);  // a level completed
  ASSERT_TRUE(store->TrySave());
  // The level went from 1 to 2, so the backup jumps from 50 to 125 and picks up the counter change
  // that the save before had left out of it.
  EXPECT_EQ(RawValues(backup)["PointCounter"], "int:125");
  // Nothing may remain under this second backup name once a save has returned.
  EXPECT_FALSE(services::FileExists(services::NewBackupPathFor(path)));

  // Closes the first session before the next one opens. The level stays at 2 from here on, so the
  // refresh to 150 can only come from being a session's first save.
  store.reset();
  store = Open();
  store->SetInt("PointCounter", 150);  // the next session's first save
  ASSERT_TRUE(store->TrySave());
  EXPECT_EQ(RawValues(backup)["PointCounter"], "int:150");
}

TEST_F(StoreTest, SaveWhileAnotherProgramHoldsTheLockFailsAndRetriesLater) {
  auto store = Open({.busyTimeoutMs = 0});
  store->SetInt("PointCounter", 50);
  ASSERT_TRUE(store->TrySave());

  ForeignLock lock(path);
  ASSERT_TRUE(lock.locked());
  store->SetInt("PointCounter", 125);
  EXPECT_FALSE(store->TrySave());
  // A change made between two failed saves must join the earlier one: the single save after the
  // release writes both 125 and 2.
  store->SetInt("HintCounter", 2);  // changed while the first save is still pending
  EXPECT_FALSE(store->TrySave());
  EXPECT_EQ(store->GetInt("PointCounter"), 125) << "values stay in memory";
  // Needed before RawValues as well as before the save, because the exclusive lock keeps readers
  // out too.
  lock.Release();

  EXPECT_TRUE(store->TrySave());
  EXPECT_EQ(RawValues(path), (std::map<std::string, std::string>{{"PointCounter", "int:125"}, {"HintCounter", "int:2"}}));
}

TEST_F(StoreTest, SaveOnAFullDiskFailsWithoutLosingAnythingAndRetriesLater) {
  auto store = Open();
  store->SetInt("PointCounter", 50);
  ASSERT_TRUE(store->TrySave());
  // A disk with no room left: the file may not grow beyond its present size.
  ASSERT_EQ(store->database()->Exec("PRAGMA max_page_count = 2"), 0);
  store->SetInt("PointCounter", 75);
  // 64 KiB cannot fit under the page limit, so the save fails after PointCounter was already
  // written in the same transaction. The file must then still show 50, not 75.
  store->SetString("SlotPicture", std::string(64 * 1024, 'x'));  // written after PointCounter
  EXPECT_FALSE(store->TrySave());
  EXPECT_EQ(RawValues(path), (std::map<std::string, std::string>{{"PointCounter", "int:50"}})) << "all or nothing";

  // SQLite keeps this limit per connection, so it has to be raised on the store's own. No value is
  // set again: the retry must still know both changes.
  ASSERT_EQ(store->database()->Exec("PRAGMA max_page_count = 100000"), 0);
  EXPECT_TRUE(store->TrySave());
  EXPECT_EQ(RawValues(path)["PointCounter"], "int:75");
  // RawValues puts the kind and a colon in front, so the expected length is 7 + 65536 = 65543.
  EXPECT_EQ(RawValues(path)["SlotPicture"].size(), std::string("string:").size() + 64 * 1024);
}

TEST_F(StoreTest, AFileLockedAtStartIsLeftAloneForTheWholeRun) {
  {
    auto store = Open();
    store->SetInt("LevelCounter", 9);
    ASSERT_TRUE(store->TrySave());
  }
  // Taken before the lock, and compared as whole bytes at the end, which catches a change that the
  // list of values would not show.
  const std::string before = ReadBytes(path);
  ForeignLock lock(path);
  ASSERT_TRUE(lock.locked());

  auto result = SqliteStore::Open(path, {.busyTimeoutMs = 0});
  EXPECT_NE(result.playerMessage.find("in use"), std::string::npos) << result.playerMessage;
  EXPECT_FALSE(result.store->persistent());
  lock.Release();

  // The game writes first-run defaults over what it could not read; they must never reach the file.
  result.store->SetInt("LevelCounter", 1);
  // The lock is already gone here, so the refusal comes from the state fixed at opening and not
  // from a busy file.
  EXPECT_FALSE(result.store->TrySave());
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_FALSE(services::FileExists(path + ".damaged-1")) << "a locked file is not a damaged one";
}

TEST_F(StoreTest, AFileThatCannotBeCreatedLeavesAStoreInMemoryAndSaysSo) {
  // SQLite creates a missing file but not a missing folder, so this open has to fail.
  auto result = SqliteStore::Open(dir.File("no-such-folder/lateral.db"));
  EXPECT_NE(result.playerMessage.find("will not be saved"), std::string::npos) << result.playerMessage;
  // ASSERT, because the lines below dereference the store.
  ASSERT_NE(result.store, nullptr);
  EXPECT_FALSE(result.store->persistent());
  result.store->SetInt("LevelCounter", 1);
  EXPECT_EQ(result.store->GetInt("LevelCounter"), 1) << "the game still plays";
  EXPECT_FALSE(result.store->TrySave());
  // Exec returns 0 on success. Other services work through this same database object, so it must
  // stay usable without a file behind it.
  EXPECT_EQ(result.store->database()->Exec("CREATE TABLE IF NOT EXISTS probe (x)"), 0) << "the shared connection works";
}

}  // namespace
