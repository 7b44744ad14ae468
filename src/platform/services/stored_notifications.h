// Local notifications on a desktop: the schedule is kept in the save file (tables notifications
// and notification_channels), so a later start sees what an earlier one scheduled, and
// --notifications can print it. Nothing pops up on a desktop; a notification counts as delivered
// once its fire time has come. Writes join the connection's batch (Database::JoinBatch): the
// eight reminders scheduled at start-up cost one sync, committed at the end of the frame.
//
// Status of an id:
//   Unknown      no notification has this id: never sent (ids start at 1, so 0 is always
//                unknown) or cancelled. The game then sends a new one.
//   Scheduled    sent, fire time still ahead.
//   Delivered    sent, fire time reached (fireTime <= Now()).
//   Unavailable  the service cannot answer: turned off (SetAvailable(false), as when the player
//                has not allowed notifications) or the schedule cannot be read. The game then
//                leaves the slot alone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/services.h"
#include "platform/services/wall_clock.h"

namespace services {

class Database;

class StoredNotifications : public engine::NotificationService {
 public:
  // `db` is the store's connection (SqliteStore::database()); `now` gives seconds since the epoch.
  explicit StoredNotifications(std::shared_ptr<Database> db, std::function<int64_t()> now = WallClockSeconds);

  void RegisterChannel(const engine::NotificationChannel& channel) override;
  void CancelAllNotifications() override;  // the ones still scheduled; delivered ones stay
  int SendNotification(const engine::Notification& n, const std::string& channelId) override;  // 0 if refused
  void UpdateScheduledNotification(int id, const engine::Notification& n, const std::string& channelId) override;
  void CancelNotification(int id) override;
  engine::NotificationStatus CheckScheduledNotificationStatus(int id) const override;
  int64_t Now() const override { return now_(); }

  void SetAvailable(bool available) { available_ = available; }

 private:
  bool ChannelExists(const std::string& channelId) const;
  std::shared_ptr<Database> db_;
  std::function<int64_t()> now_;
  bool available_ = true;
};

struct ScheduledNotification {
  int id = 0;
  std::string channel;
  engine::Notification notification;
};

// Every notification kept in the save file at `storePath`, by fire time (for --notifications).
std::vector<ScheduledNotification> ReadSchedule(const std::string& storePath, std::string* error = nullptr);

// "2025-03-04T09:30:00Z  default_channel  Title | Text", line breaks in the texts shown as \n.
std::string FormatScheduledNotification(const ScheduledNotification& s);
// Seconds since the epoch as ISO 8601 in UTC ("2025-03-04T09:30:00Z").
std::string IsoUtc(int64_t secondsSinceEpoch);

}  // namespace services
