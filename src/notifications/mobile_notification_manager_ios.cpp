/*
 * Registers the placeholder component by its class name, with no fields or operations.
 */
#include "notifications/mobile_notification_manager_ios.h"

#include "platform/engine/registry.h"

namespace lateral {

void RegisterMobileNotificationManagerIOS(engine::Registry& r) {
  r.Class<MobileNotificationManagerIOS>("MobileNotificationManagerIOS");
}

}  // namespace lateral
