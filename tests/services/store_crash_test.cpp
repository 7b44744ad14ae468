// A game killed in the middle of a save: the file then holds the old or the new set of values,
// complete, and never needs recovery.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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
