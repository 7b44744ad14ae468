// The scene's placeholder for the other phone platform's scheduler: it does nothing, the
// scheduler above serves both.
#pragma once

#include "platform/engine/component.h"

namespace engine {
class Registry;
}

namespace lateral {

class MobileNotificationManagerIOS : public engine::Component {};

void RegisterMobileNotificationManagerIOS(engine::Registry& r);

}  // namespace lateral
