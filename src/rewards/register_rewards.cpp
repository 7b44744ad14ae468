/*
 * Passes one registry to the registration functions of the progress gift, level map and lucky
 * wheel, so one call covers all three.
 */
#include "rewards/register_rewards.h"

#include "platform/engine/registry.h"
#include "rewards/level_map_controller.h"
#include "rewards/lucky_wheel_controller.h"
#include "rewards/progress_gift_controller.h"

namespace lateral {

void RegisterRewardsTypes(engine::Registry& registry) {
  RegisterProgressGiftController(registry);
  RegisterLevelMapController(registry);
  RegisterLuckyWheelController(registry);
}

}  // namespace lateral
