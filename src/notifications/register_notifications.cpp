#include "notifications/register_notifications.h"

#include "notifications/mobile_notification_manager.h"
#include "notifications/mobile_notification_manager_ios.h"
#include "notifications/notification_texts.h"
#include "platform/engine/registry.h"

namespace lateral {

void RegisterNotificationsTypes(engine::Registry& registry) {
  // The catalogue before the schedulers that read it.
  RegisterNotificationTexts(registry);
  RegisterMobileNotificationManager(registry);
  RegisterMobileNotificationManagerIOS(registry);
}

}  // namespace lateral
