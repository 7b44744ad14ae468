/*
 * Fills the reminder slots once per start: Start registers the channel, wipes what was scheduled
 * before and calls SendScheduledNotification for each entry of kReminderDays. Each call draws a
 * random message from the lists NotificationTexts has selected, works out the fire time with
 * AddLocalDays and lets DecideSlotAction choose between updating, replacing and sending.
 * NotificationTexts must have set its instance and filled its lists before Start runs; otherwise
 * an error is logged and nothing is scheduled.
 */
#include "notifications/mobile_notification_manager.h"

#include <algorithm>

#include "notifications/notification_texts.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"

namespace lateral {

namespace {

constexpr const char* kChannelId = "default_channel";

engine::NotificationChannel ReminderChannel() {
  engine::NotificationChannel channel;
  channel.id = kChannelId;
  channel.name = "Default Channel";
  channel.description = "For Generic Notifications";
  channel.importance = 3;  // default
  channel.canBypassDoNotDisturb = false;
  channel.canShowBadge = false;
  channel.enableLights = false;
  channel.enableVibration = false;
  channel.lockScreenVisibility = 0;
  channel.vibrationPattern.clear();
  return channel;
}

}  // namespace

// The catalogue's selected lists, or null with the reason in `problem`.
const NotificationTexts* MobileNotificationManager::ReadyCatalogue(std::string& problem) const {
  const NotificationTexts* catalogue = NotificationTexts::instance;
  if (!catalogue) {
    problem = "no NotificationTexts in the scene";
    return nullptr;
  }
  // One random index later reads both lists, so they need equal lengths, and an empty pair would
  // leave nothing to draw from.
  if (catalogue->TITLE_SELECTED->empty() || catalogue->TITLE_SELECTED->size() != catalogue->TEXT_SELECTED->size()) {
    problem = "the selected reminder texts are missing";
    return nullptr;
  }
  return catalogue;
}

void MobileNotificationManager::Start() {
  engine::NotificationService* service = scene().services().notifications;
  if (!service) {
    engine::Debug::LogError("MobileNotificationManager: no notification service; no reminders scheduled");
    return;
  }
  defaultNotificationChannel = ReminderChannel();
  service->RegisterChannel(defaultNotificationChannel);
  // Reminders count from the latest start: earlier ones go, and with them any slot identifiers.
  service->CancelAllNotifications();
  // With the flags cleared, DecideSlotAction treats every slot as new, so the cancelled
  // identifiers still in `identifiers` are not used for an update.
  _slotHeld.fill(false);
  // Checked here as well so that a bad catalogue gives one error instead of eight. The old
  // reminders are already cancelled by then.
  if (std::string problem; !ReadyCatalogue(problem)) {
    engine::Debug::LogError("MobileNotificationManager: " + problem + "; no reminders scheduled");
    return;
  }
  for (int slot = 0; slot < kReminderSlots; ++slot) SendScheduledNotification(slot, kReminderDays[slot]);
}

void MobileNotificationManager::SendScheduledNotification(int identifier, int delayTime) {
  const int slot = identifier;
  engine::NotificationService* service = scene().services().notifications;
  std::string problem;
  const NotificationTexts* catalogue = ReadyCatalogue(problem);
  // A later test overwrites an earlier problem, so a missing service is reported ahead of a bad
  // slot, and a bad slot ahead of a bad catalogue. Any of them returns before `catalogue` is
  // dereferenced.
  if (slot < 0 || slot >= kReminderSlots) problem = "no delay slot " + std::to_string(slot);
  if (!service) problem = "no notification service";
  if (!problem.empty()) {
    engine::Debug::LogError("MobileNotificationManager: " + problem + "; no reminder for slot " + std::to_string(slot));
    return;
  }
  const std::vector<std::string>& titles = *catalogue->TITLE_SELECTED;
  const std::vector<std::string>& texts = *catalogue->TEXT_SELECTED;

  // The same index picks title and text, which keeps the two halves of one message together. Every
  // slot draws separately, so two reminders can carry the same message.
  const int randomIndex = GetRandomNotIndex(titles);
  engine::Notification notification;
  notification.title = GetNotificationTitle(titles, randomIndex);
  notification.text = GetNotificationText(texts, randomIndex);
  notification.smallIcon = "icon_small";
  notification.largeIcon = "icon_large";
  notification.fireTime = AddLocalDays(service->Now(), delayTime);
  notification.style = engine::NotificationStyle::BigText;

  // For a slot that holds no identifier of ours, only the answer Unavailable matters;
  // DecideSlotAction ignores the rest.
  const engine::NotificationStatus status = service->CheckScheduledNotificationStatus(identifiers[slot]);
  switch (DecideSlotAction(_slotHeld[slot], status)) {
    case SlotAction::Update:
      service->UpdateScheduledNotification(identifiers[slot], notification, kChannelId);
      return;
    case SlotAction::CancelAndSend:
      service->CancelNotification(identifiers[slot]);
      [[fallthrough]];
    case SlotAction::Send:
      identifiers[slot] = service->SendNotification(notification, kChannelId);
      _slotHeld[slot] = true;
      return;
    case SlotAction::Skip:
      return;
  }
}

int MobileNotificationManager::GetRandomNotIndex(const std::vector<std::string>& titles) {
  // The result indexes the lists unchecked, so ReadyCatalogue must have accepted them first.
  return engine::Random::Range(0, static_cast<int>(titles.size()));
}

std::string MobileNotificationManager::GetNotificationTitle(const std::vector<std::string>& titles, int randomIndex) {
  return titles[randomIndex];
}

std::string MobileNotificationManager::GetNotificationText(const std::vector<std::string>& texts, int randomIndex) {
  return texts[randomIndex];
}

void RegisterMobileNotificationManager(engine::Registry& r) {
  // Everything happens at start; nothing is bindable.
  r.Class<MobileNotificationManager>("MobileNotificationManager");
}

}  // namespace lateral
