// The player's progress is never lost: a save that is missing, cut short, emptied, damaged in one
// bit, holding a number that is not one, replaced by a folder or a broken link, or left half
// recovered by a crash, and a save that cannot be written. Each case starts the real game on it
// and checks what the player continues with and what the player is told.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/game_host.h"
#include "core/game_manager.h"
#include "platform/engine/log.h"
#include "platform/headless/recording_dialogs.h"
#include "platform/services/sqlite_analytics.h"
#include "platform/services/sqlite_database.h"
#include "platform/services/sqlite_store.h"
#include "platform/services/store_files.h"
#include "platform/services/stored_notifications.h"
#include "services/store_test_support.h"
#include "support/real_game.h"

namespace {

namespace fs = std::filesystem;
using lateral::GameManager;
using namespace store_testing;

constexpr const char* kRestored = "Your progress was restored from a backup";
constexpr const char* kCannotSave = "progress can't be saved";

// A player at level 4 with 125 lamps; the save and its backup both hold that.
void WriteGoodSave(const std::string& path) {
  auto store = services::SqliteStore::Open(path).store;
  const std::pair<const char*, int> values[] = {{"LevelCounter", 4}, {"PointCounter", 125}, {"HintCounter", 1},
                                                {"SkipCounter", 0},  {"Sound", 1},          {"Music", 1},
                                                {"Vibration", 1}};
  for (const auto& [key, value] : values) store->SetInt(key, value);
  ASSERT_TRUE(store->TrySave());
  ASSERT_EQ(RawValues(services::BackupPathFor(path))["LevelCounter"], "int:4");
}

void Sql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

// One bit of the first "LevelCounter" text in the file, as a failing disk would flip it.
void FlipBitInKey(const std::string& path) {
  std::string bytes = ReadBytes(path);
  const size_t at = bytes.find("LevelCounter");
  ASSERT_NE(at, std::string::npos);
  bytes[at + 3] ^= 0x04;  // "LevelCounter" -> "LevalCounter"
  WriteBytes(path, bytes);
}

struct Game {
  explicit Game(const std::string& storePath) {
    HostOptions options = RealGameOptions();
    options.storePath = storePath;
    host = std::make_unique<GameHost>(options, RealGameHooks());
    host->Start();
    for (int i = 0; i < 3; ++i) host->Frame();
  }
  GameManager& gm() { return *GameManager::Instance; }
  int Stored(const char* key) { return host->services().store->GetInt(key); }
  // Every message shown to the player that contains `text`.
  int Told(const std::string& text) {
    int n = 0;
    for (const auto& d : dynamic_cast<headless::RecordingDialogs&>(*host->services().dialogs).dialogs())
      n += d.message.find(text) != std::string::npos;
    return n;
  }
  std::unique_ptr<GameHost> host;
};

struct Damage {
  const char* what;
  std::function<void(const std::string& path)> apply;
  int level;          // what the game continues with
  bool restored;      // continued from the backup, and said so
  bool keptAside;     // lateral.db.damaged-1 holds what was found (or what the crashed run set aside)
};

TEST(SavedProgress, TheGameContinuesWithTheGoodCopyWhateverHappenedToTheSave) {
  QuietLog quiet;
  auto setValue = [](const char* value) {
    return [value](const std::string& p) { Sql(p, std::string("UPDATE kv SET value = ") + value + " WHERE key = 'LevelCounter'"); };
  };
  const Damage damages[] = {
      {"missing", [](const std::string& p) { fs::remove(p); }, 4, true, false},
      {"one byte long", [](const std::string& p) { WriteBytes(p, "x"); }, 4, true, true},
      {"empty", [](const std::string& p) { WriteBytes(p, ""); }, 4, true, true},
      {"a database without progress rows", [](const std::string& p) { Sql(p, "DELETE FROM kv"); }, 4, true, true},
      {"crash just after the damaged save was set aside",
       [](const std::string& p) { fs::rename(p, p + ".damaged-1"); }, 4, true, true},
      {"crash while the backup was being copied back",
       [](const std::string& p) {
         fs::remove(p);
         WriteBytes(services::RestoringPathFor(p), std::string(700, '\x11'));
       },
       4, true, false},
      {"one flipped bit in a key", FlipBitInKey, 4, true, true},
      {"a folder at the save path",
       [](const std::string& p) {
         fs::remove(p);
         fs::create_directory(p);
       },
       4, true, true},
      {"a broken link at the save path",
       [](const std::string& p) {
         fs::remove(p);
         fs::create_symlink(p + ".gone", p);
       },
       4, true, true},
      // A value that is there but not a number: repaired from the backup, the rest kept as it is.
      {"level stored as text", setValue("'four'"), 4, false, false},
      {"level stored as NULL", setValue("NULL"), 4, false, false},
      {"level stored as a blob", setValue("x'0004'"), 4, false, false},
      {"level stored as 1.5", setValue("1.5"), 4, false, false},
      {"level beyond 32 bits", setValue("4294967300"), 4, false, false},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    ScratchDir dir;
    const std::string path = dir.File("lateral.db"), backup = services::BackupPathFor(path);
    WriteGoodSave(path);
    d.apply(path);
    {
      Game game(path);
      EXPECT_EQ(game.gm().LastActiveLevel, d.level);
      EXPECT_EQ(game.Stored("PointCounter"), 125) << "the lamps are not reset to the first-run 50";
      EXPECT_EQ(game.Stored("HintCounter"), 1);
      EXPECT_EQ(game.Told(kRestored), d.restored ? 1 : 0);
      EXPECT_EQ(fs::exists(fs::symlink_status(path + ".damaged-1")), d.keptAside);
      EXPECT_TRUE(game.host->saveFailure().empty()) << game.host->saveFailure();
      game.gm().UpdateLampCounter(25, true);
    }
    // The next start finds a healthy save. The backup holds the good progress, not the damage, and
    // a counter change alone does not copy it again.
    EXPECT_EQ(RawValues(backup)["LevelCounter"], "int:4");
    EXPECT_EQ(RawValues(backup)["PointCounter"], "int:125");
    Game again(path);
    EXPECT_EQ(again.gm().LastActiveLevel, d.level);
    EXPECT_EQ(again.Stored("PointCounter"), 150);
    EXPECT_EQ(again.Told(kRestored), 0);
  }
}

TEST(SavedProgress, AnUnreadableLevelWithoutABackupBecomesLevelOneAndKeepsTheRest) {
  QuietLog quiet;
  ScratchDir dir;
  const std::string path = dir.File("lateral.db");
  WriteGoodSave(path);
  fs::remove(services::BackupPathFor(path));
  Sql(path, "UPDATE kv SET value = 'four' WHERE key = 'LevelCounter'");
  Sql(path, "UPDATE kv SET value = NULL WHERE key = 'Music'");
  Game game(path);
  EXPECT_EQ(game.gm().LastActiveLevel, 1);
  EXPECT_EQ(game.Stored("PointCounter"), 125);
  EXPECT_EQ(game.Stored("HintCounter"), 1);
  EXPECT_EQ(game.Stored("Music"), 1) << "a switch is repaired to on";
  game.host->Save();
  EXPECT_EQ(RawValues(path)["LevelCounter"], "int:1");
}

// Root ignores file permissions: the read-only cases run in a child process as an ordinary user.
// Returns what went wrong in the child ("" when all held).
std::string AsOrdinaryUser(const std::string& dir, const std::function<std::string()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    std::string failure;
    if (geteuid() == 0) {
      for (const auto& entry : fs::recursive_directory_iterator(dir)) (void)!lchown(entry.path().c_str(), 65534, 65534);
      if (chown(dir.c_str(), 65534, 65534) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
        failure = "cannot become an ordinary user";
    }
    if (failure.empty()) failure = body();
    (void)!write(fds[1], failure.data(), failure.size());
    _exit(0);
  }
  close(fds[1]);
  std::string out;
  char buffer[512];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "the child crashed";
  return out;
}

// The game keeps playing, tells the player once, and a run with a save file names the failure;
// once the obstacle is gone, the next save writes everything.
std::string PlayThroughFailedSaves(const std::string& path, const std::function<void()>& block,
                                   const std::function<void()>& unblock) {
  std::string failures;
  auto check = [&](bool ok, const std::string& what) {
    if (!ok) failures += what + "; ";
  };
  block();
  {
    Game game(path);
    check(game.gm().LastActiveLevel == 4, "level reached kept");
    game.gm().UpdateLampCounter(25, true);
    game.gm().UpdateHintCounter(1);
    game.host->Frame();
    check(game.Told(kCannotSave) == 1, "told once that progress can't be saved");
    check(GameManager::GetLampCounter() == 150, "the game keeps playing with the new balance");
    check(!game.host->saveFailure().empty(), "the run reports the failure");
    unblock();
    game.gm().UpdateLampCounter(25, true);
    check(game.host->saveFailure().empty(), "the next save works again: " + game.host->saveFailure());
  }
  check(RawValues(path)["PointCounter"] == "int:175", "every change reached the file");
  check(RawValues(path)["HintCounter"] == "int:2", "the change made while blocked too");
  return failures;
}

// A window's start-up: the first-run values, the reminders and the start's events wait until the
// first frame is on screen, then reach the file together, with the session's backup; a save asked
// for before that (the window goes to the background first) writes them all the same.
TEST(SavedProgress, AWindowWritesNothingBeforeItsFirstFrameAndEverythingJustAfter) {
  QuietLog quiet;
  for (const bool firstFrame : {true, false}) {
    SCOPED_TRACE(firstFrame ? "first frame shown" : "saved before any frame was shown");
    ScratchDir dir;
    const std::string path = dir.File("lateral.db");
    HostOptions options = RealGameOptions();
    options.storePath = path;
    options.firstFrameFirst = true;
    GameHost host(options, RealGameHooks());
    ASSERT_TRUE(host.Start());
    for (int i = 0; i < 3; ++i) host.Frame();
    EXPECT_EQ(GameManager::Instance->CurrentActiveLevel, 1);
    EXPECT_TRUE(RawValues(path).empty());
    EXPECT_FALSE(services::FileExists(services::BackupPathFor(path)));
    EXPECT_TRUE(services::ReadSchedule(path).empty());

    if (firstFrame) host.FirstFrameShown();
    else host.Save();
    EXPECT_EQ(RawValues(path)["LevelCounter"], "int:1");
    EXPECT_EQ(RawValues(path)["PointCounter"], "int:50");
    EXPECT_EQ(RawValues(services::BackupPathFor(path))["LevelCounter"], "int:1");
    EXPECT_FALSE(services::ReadSchedule(path).empty()) << "the start's reminders";
    EXPECT_FALSE(services::ReadAllEvents(path).empty()) << "the start's events";
    EXPECT_EQ(host.saveFailure(), "");

    // From then on a change is saved as always.
    host.services().store->SetInt("PointCounter", 75);
    host.Save();
    EXPECT_EQ(RawValues(path)["PointCounter"], "int:75");
  }
}

TEST(SavedProgress, ASaveThatCannotBeWrittenIsToldOnceAndTriedAgain) {
  QuietLog quiet;
  struct Obstacle {
    const char* what;
    bool ordinaryUser;
    std::function<void(const std::string& dir, const std::string& path)> block, unblock;
  };
  std::unique_ptr<ForeignLock> lock;
  const Obstacle obstacles[] = {
      {"read-only save", true, [](auto&, auto& p) { chmod(p.c_str(), 0444); },
       [](auto&, auto& p) { chmod(p.c_str(), 0644); }},
      {"read-only folder", true, [](auto& d, auto&) { chmod(d.c_str(), 0555); },
       [](auto& d, auto&) { chmod(d.c_str(), 0755); }},
      {"another program holds a write lock", false,
       [&](auto&, auto& p) { lock = std::make_unique<ForeignLock>(p, "BEGIN IMMEDIATE"); },
       [&](auto&, auto&) { lock.reset(); }},
  };
  for (const Obstacle& o : obstacles) {
    SCOPED_TRACE(o.what);
    ScratchDir dir;
    const std::string path = dir.File("lateral.db");
    WriteGoodSave(path);
    auto run = [&] {
      return PlayThroughFailedSaves(path, [&] { o.block(dir.path(), path); }, [&] { o.unblock(dir.path(), path); });
    };
    EXPECT_EQ(o.ordinaryUser ? AsOrdinaryUser(dir.path(), run) : run(), "");
  }
}

TEST(SavedProgress, AFullDiskIsToldOnceAndTheChangesWaitInMemory) {
  QuietLog quiet;
  ScratchDir dir;
  const std::string path = dir.File("lateral.db");
  WriteGoodSave(path);
  Game game(path);
  auto& store = dynamic_cast<services::SqliteStore&>(*game.host->services().store);
  store.database()->Exec("PRAGMA max_page_count = 1");  // as small as the file is now: no page to grow into
  store.SetString("Notes", std::string(64 * 1024, 'n'));
  game.gm().UpdateLampCounter(25, true);
  game.host->Frame();
  game.gm().UpdateLampCounter(25, true);
  game.host->Frame();
  EXPECT_EQ(game.Told(kCannotSave), 1);
  EXPECT_NE(game.host->saveFailure().find("the disk is full"), std::string::npos) << game.host->saveFailure();
  EXPECT_NE(game.host->saveFailure().find("lateral.db"), std::string::npos) << "names the file";
  EXPECT_EQ(GameManager::GetLampCounter(), 175);
  EXPECT_EQ(RawValues(path)["PointCounter"], "int:125");
}

TEST(SavedProgress, ASaveLockedForTheWholeSessionPlaysFromTheBackupAndSaysSo) {
  QuietLog quiet;
  ScratchDir dir;
  const std::string path = dir.File("lateral.db");
  WriteGoodSave(path);
  ForeignLock lock(path);  // exclusive: not even readable
  ASSERT_TRUE(lock.locked());
  Game game(path);
  EXPECT_EQ(game.gm().LastActiveLevel, 4);
  EXPECT_EQ(game.Stored("PointCounter"), 125);
  EXPECT_EQ(game.Told("in use by another copy"), 1);
  game.gm().UpdateLampCounter(25, true);
  EXPECT_EQ(game.Told(kCannotSave), 0) << "already told at start";
  EXPECT_NE(game.host->saveFailure().find("in use"), std::string::npos) << game.host->saveFailure();
}

}  // namespace
