/*
 * Passes one engine registry through the registration functions of the core, sound, interaction,
 * rewards, settings, notifications and level code in turn; classes from another area need their
 * own call here.
 */
#include "app/register_game.h"

#include "audio/sfx_menager.h"
#include "core/register_core.h"
#include "interaction/register_interaction.h"
#include "levels/register_levels.h"
#include "notifications/register_notifications.h"
#include "platform/engine/registry.h"
#include "rewards/register_rewards.h"
#include "settings/settings_panel_controller.h"

void RegisterGameTypes(engine::Registry& registry) {
  using namespace lateral;
  RegisterCoreTypes(registry);
  RegisterSFXMenager(registry);
  RegisterInteractionTypes(registry);
  RegisterRewardsTypes(registry);
  RegisterSettingsPanelController(registry);
  RegisterNotificationsTypes(registry);
  RegisterLevelTypes(registry);
}
