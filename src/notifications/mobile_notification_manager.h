// The reminder scheduler: at every start it clears the reminders of earlier runs and schedules
// eight new ones, 1 to 60 days ahead at the same time of day, each a random message of the phone's
// language (NotificationTexts), all on the channel "default_channel".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "notifications/reminder_schedule.h"
#include "platform/engine/component.h"
#include "platform/engine/services.h"

namespace engine {
class Registry;
}

namespace lateral {

class NotificationTexts;

class MobileNotificationManager : public engine::Component {
 public:
  engine::NotificationChannel defaultNotificationChannel;  // set when the scheduler starts
  // The service's identifier of each delay slot's reminder, for this run only.
  std::array<int, kReminderSlots> identifiers{};

  // Registers the channel, cancels every scheduled reminder, schedules the eight slots.
  void Start() override;

  // Schedules delay slot `identifier` `delayTime` days ahead (called by Start for each slot).
  void SendScheduledNotification(int identifier, int delayTime);

 private:
  const NotificationTexts* ReadyCatalogue(std::string& problem) const;
  static int GetRandomNotIndex(const std::vector<std::string>& titles);
  static std::string GetNotificationTitle(const std::vector<std::string>& titles, int randomIndex);
  static std::string GetNotificationText(const std::vector<std::string>& texts, int randomIndex);

  // Which slots hold an identifier the service gave this run. Until then a slot holds 0, which
  // may well be another notification's identifier.
  std::array<bool, kReminderSlots> _slotHeld{};
};

void RegisterMobileNotificationManager(engine::Registry& r);

}  // namespace lateral
