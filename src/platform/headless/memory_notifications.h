// Local notifications kept in memory, with the wall clock passed in (a headless run starts at a
// fixed date, so the scheduled times are the same on every run).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/services.h"

namespace headless {

class MemoryNotifications : public engine::NotificationService {
 public:
  struct Entry {
    int id = 0;
    engine::Notification notification;
    std::string channelId;
  };

  // `clock` returns seconds since the Unix epoch.
  explicit MemoryNotifications(std::function<int64_t()> clock) : clock_(std::move(clock)) {}

  void RegisterChannel(const engine::NotificationChannel& channel) override { channels_[channel.id] = channel; }
  void CancelAllNotifications() override { pending_.clear(); }
  int SendNotification(const engine::Notification& n, const std::string& channelId) override;
  void UpdateScheduledNotification(int id, const engine::Notification& n, const std::string& channelId) override;
  void CancelNotification(int id) override;
  // Scheduled until its time comes, Delivered after; Unknown for cancelled and never-sent ids.
  engine::NotificationStatus CheckScheduledNotificationStatus(int id) const override;
  int64_t Now() const override { return clock_ ? clock_() : 0; }

  // Not cancelled, in the order they were sent.
  const std::vector<Entry>& pending() const { return pending_; }
  const std::map<std::string, engine::NotificationChannel>& channels() const { return channels_; }

 private:
  std::function<int64_t()> clock_;
  std::map<std::string, engine::NotificationChannel> channels_;
  std::vector<Entry> pending_;
  int nextId_ = 1;
};

}  // namespace headless
