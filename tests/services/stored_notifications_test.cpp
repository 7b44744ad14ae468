// The notification schedule kept in the save file, with a clock the test sets.
#include <gtest/gtest.h>

#include "platform/services/sqlite_database.h"
#include "platform/services/sqlite_store.h"
#include "platform/services/stored_notifications.h"
#include "services/store_test_support.h"

using namespace services;
using namespace store_testing;
using engine::NotificationStatus;

namespace {

// Runs StoredNotifications on a save file with a clock that tests move by assigning `now`. Start
// opens the store, gives its database to a new schedule object and registers the one channel that
// sends may name; calling it again on the same path plays a later run. A status follows from the
// fire time and the clock: Scheduled before that second, Delivered from it on. Writes are batched,
// so OnDisk commits them first and then reads the file with ReadSchedule.
constexpr int64_t kStart = 1700000000;  // 2023-11-14T22:13:20Z
constexpr int64_t kDay = 24 * 3600;

engine::Notification Reminder(const std::string& title, int64_t fireTime) {
  engine::Notification n;
  n.title = title;
  // The line break matters to the printing test, which expects it as a backslash and an n so that
  // each notification stays on one line.
  n.text = "Play now!\nNew levels";
  n.smallIcon = "icon_small";
  n.largeIcon = "icon_large";
  n.fireTime = fireTime;
  n.style = engine::NotificationStyle::BigText;
  return n;
}

class NotificationsTest : public ::testing::Test {
 protected:
  // The store stays in the fixture while the schedule object goes to the test. End the schedule
  // object before resetting or replacing the store, since it works on that store's database.
  std::unique_ptr<StoredNotifications> Start() {
    store = SqliteStore::Open(path).store;
    // The lambda reads the fixture's `now` at each call, so a change takes effect without a new
    // Start.
    auto n = std::make_unique<StoredNotifications>(store->database(), [this] { return now; });
    engine::NotificationChannel channel;
    channel.id = "default_channel";
    channel.name = "Default Channel";
    channel.description = "For Generic Notifications";
    n->RegisterChannel(channel);
    return n;
  }
  // What another program finds in the file once the frame's writes are committed (the host does
  // that at the end of every frame).
  std::vector<ScheduledNotification> OnDisk() {
    store->database()->CommitBatch();
    return ReadSchedule(path);
  }
  QuietLog quiet;
  ScratchDir dir;
  std::string path = dir.File("lateral.db");
  int64_t now = kStart;
  std::unique_ptr<SqliteStore> store;
};

TEST_F(NotificationsTest, ALaterStartSeesTheScheduleAndDeliveryFollowsTheClock) {
  int first = 0, second = 0;
  {
    auto n = Start();
    EXPECT_EQ(n->CheckScheduledNotificationStatus(0), NotificationStatus::Unknown) << "0 is never an id";
    first = n->SendNotification(Reminder("one day", kStart + kDay), "default_channel");
    second = n->SendNotification(Reminder("three days", kStart + 3 * kDay), "default_channel");
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
  }
  store.reset();
  // One second before the fire time is still Scheduled; at the exact second, set below, it is
  // Delivered.
  now = kStart + kDay - 1;
  auto n = Start();
  EXPECT_EQ(n->CheckScheduledNotificationStatus(first), NotificationStatus::Scheduled);
  now = kStart + kDay;
  EXPECT_EQ(n->CheckScheduledNotificationStatus(first), NotificationStatus::Delivered);
  EXPECT_EQ(n->CheckScheduledNotificationStatus(second), NotificationStatus::Scheduled);

  // Cancelling all takes the pending ones only; a cancelled id is unknown and never reused.
  n->CancelAllNotifications();
  EXPECT_EQ(n->CheckScheduledNotificationStatus(second), NotificationStatus::Unknown);
  EXPECT_EQ(n->CheckScheduledNotificationStatus(first), NotificationStatus::Delivered);
  // Cancelling by id also removes a delivered notification, which cancelling all leaves in place.
  n->CancelNotification(first);
  EXPECT_EQ(n->CheckScheduledNotificationStatus(first), NotificationStatus::Unknown);
  const int third = n->SendNotification(Reminder("again", now + kDay), "default_channel");
  // Both earlier notifications are cancelled by now, so the next id cannot be derived from those
  // still in the schedule; it must still be higher than any given out.
  EXPECT_GT(third, second);
}

TEST_F(NotificationsTest, UpdateChangesOnlyAScheduledNotification) {
  auto n = Start();
  const int id = n->SendNotification(Reminder("old", kStart + kDay), "default_channel");
  n->UpdateScheduledNotification(id, Reminder("new", kStart + 5 * kDay), "default_channel");
  // Day 2 lies after the old fire time (day 1) and before the new one (day 5), so Scheduled proves
  // that the update took effect.
  now = kStart + 2 * kDay;
  EXPECT_EQ(n->CheckScheduledNotificationStatus(id), NotificationStatus::Scheduled) << "the fire time moved";
  now = kStart + 5 * kDay;
  // On day 5 the notification counts as delivered, so this update must change nothing and the
  // title stays "new".
  n->UpdateScheduledNotification(id, Reminder("too late", kStart + 9 * kDay), "default_channel");
  const auto schedule = OnDisk();
  // One entry: the update replaced the notification in place, and a delivered one stays listed
  // until it is cancelled.
  ASSERT_EQ(schedule.size(), 1u);
  EXPECT_EQ(schedule[0].notification.title, "new");
  EXPECT_EQ(schedule[0].notification.style, engine::NotificationStyle::BigText);
}

TEST_F(NotificationsTest, RefusedAndUnavailableCases) {
  auto n = Start();
  // 0 is the answer for a refused send, which is why it can never be a real id.
  EXPECT_EQ(n->SendNotification(Reminder("x", kStart + kDay), "no_such_channel"), 0);
  n->SetAvailable(false);
  // The same query gives Unknown while the service is available; being unavailable is reported
  // first.
  EXPECT_EQ(n->CheckScheduledNotificationStatus(0), NotificationStatus::Unavailable);
  EXPECT_EQ(n->SendNotification(Reminder("x", kStart + kDay), "default_channel"), 0);
  EXPECT_TRUE(OnDisk().empty());
}

TEST_F(NotificationsTest, TheSchedulePrintsOneLinePerNotificationInFiringOrder) {
  auto n = Start();
  // Sent in the opposite order to the fire times, so sorting by id would fail the check below.
  n->SendNotification(Reminder("later", kStart + 3 * kDay), "default_channel");
  n->SendNotification(Reminder("sooner", kStart + kDay), "default_channel");
  std::vector<std::string> lines;
  for (const auto& s : OnDisk()) lines.push_back(FormatScheduledNotification(s));
  // kStart is 22:13:20Z on 14 November, so one day later prints as the 15th and three days later
  // as the 17th.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "2023-11-15T22:13:20Z  default_channel  sooner | Play now!\\nNew levels",
                       "2023-11-17T22:13:20Z  default_channel  later | Play now!\\nNew levels",
                   }));
}

}  // namespace
