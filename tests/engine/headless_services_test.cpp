// The recording services of headless runs: they must answer as the real ones do, or scenarios
// would pass against behaviour the game never meets.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/headless/memory_notifications.h"
#include "platform/headless/memory_store.h"
#include "platform/headless/recording_audio.h"

namespace {

TEST(MemoryStore, MissingKeysAndTextsReadAsTheFallbackNumbersOfTheOtherKindAsNumbers) {
  headless::MemoryStore store;
  store.SetInt("LevelCounter", 7);
  store.SetFloat("LAST_PROGRESS_AMOUNT", 0.35f);
  store.SetString("name", "x");
  EXPECT_EQ(store.GetInt("LevelCounter"), 7);
  EXPECT_EQ(store.GetInt("PointCounter"), 0);
  EXPECT_EQ(store.GetInt("PointCounter", 50), 50);
  EXPECT_FLOAT_EQ(store.GetFloat("LAST_PROGRESS_AMOUNT"), 0.35f);
  EXPECT_EQ(store.GetFloat("LevelCounter", -1), 7.f);  // a whole number reads as a float too
  EXPECT_EQ(store.GetInt("name", -1), -1);
  EXPECT_EQ(store.GetString("LevelCounter", "none"), "none");
  store.SetFloat("LevelCounter", 2.5f);  // a key takes the type written last
  EXPECT_EQ(store.GetInt("LevelCounter"), 2);  // the fraction is dropped
  EXPECT_EQ(store.GetString("LevelCounter", "none"), "none");
  store.DeleteKey("name");
  EXPECT_FALSE(store.HasKey("name"));
  EXPECT_EQ(store.saveCount(), 0);
  store.Save();
  EXPECT_EQ(store.saveCount(), 1);
}

TEST(MemoryNotifications, StatusFollowsTheClockAndCancelling) {
  int64_t now = 1000;
  headless::MemoryNotifications n([&] { return now; });
  engine::Notification soon{"t", "x", "", "", 1100};
  const int a = n.SendNotification(soon, "default_channel");
  const int b = n.SendNotification({"t2", "y", "", "", 5000}, "default_channel");
  EXPECT_NE(a, b);
  EXPECT_GT(a, 0);  // 0 is never an id: the game keeps 0 for "none yet"

  struct Case {
    int64_t at;
    int id;
    engine::NotificationStatus status;
  };
  using S = engine::NotificationStatus;
  const Case cases[] = {{1000, a, S::Scheduled}, {1099, a, S::Scheduled}, {1100, a, S::Delivered},
                        {4000, b, S::Scheduled}, {4000, 0, S::Unknown},   {4000, 999, S::Unknown}};
  for (const Case& c : cases) {
    now = c.at;
    EXPECT_EQ(n.CheckScheduledNotificationStatus(c.id), c.status) << "id " << c.id << " at " << c.at;
  }
  n.UpdateScheduledNotification(b, {"t2", "moved", "", "", 9000}, "default_channel");
  now = 6000;
  EXPECT_EQ(n.CheckScheduledNotificationStatus(b), S::Scheduled);
  n.CancelNotification(b);
  EXPECT_EQ(n.CheckScheduledNotificationStatus(b), S::Unknown);
  n.UpdateScheduledNotification(b, soon, "default_channel");  // a cancelled one stays cancelled
  EXPECT_EQ(n.CheckScheduledNotificationStatus(b), S::Unknown);
  n.CancelAllNotifications();
  EXPECT_TRUE(n.pending().empty());
}

TEST(RecordingAudio, RemembersEffectsAndTheMusicState) {
  headless::RecordingAudio audio;
  audio.PlayOneShot("pop", 1);
  audio.PlayOneShot("pop", 0.5f);
  audio.PlayMusic("theme", true, 0.8f);
  audio.StopMusic();
  audio.PlayMusic("theme", true, 0.8f);
  EXPECT_EQ(audio.playedEffects(), (std::vector<std::string>{"pop", "pop"}));
  EXPECT_FLOAT_EQ(audio.oneShots()[1].volume, 0.5f);
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_EQ(audio.musicStarts(), 2);
  audio.SetMusicVolume(0);
  EXPECT_TRUE(audio.isMusicPlaying());  // silent is not stopped
}

}  // namespace
