/*
 * Passes the caller's registry to the registration functions of the game manager, custom hint
 * controller and ads bridge.
 */
#include "core/register_core.h"

#include "core/ads_bridge.h"
#include "core/custom_hint_controller.h"
#include "core/game_manager.h"
#include "platform/engine/registry.h"

namespace lateral {

void RegisterCoreTypes(engine::Registry& registry) {
  RegisterGameManager(registry);
  RegisterCustomHintController(registry);
  RegisterAdsBridge(registry);
}

}  // namespace lateral
