// The game's side of the app hooks: the start level, the level object scenarios look in, errors
// shown to the player, and the scenario words of every game folder.
#include "app/game_hooks.h"

#include <sstream>
#include <string>

#include "app/scenario_runner.h"
#include "core/ads_bridge.h"
#include "core/core_scenario_conditions.h"
#include "core/game_manager.h"
#include "audio/sfx_menager.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "rewards/rewards_scenario_conditions.h"
#include "settings/settings_scenario_conditions.h"

using lateral::GameManager;

namespace {

void AddScenarioConditions(ScenarioRunner& runner) {
  lateral::AddCoreScenarioConditions(runner);      // state, levels, counters, sounds, music
  lateral::AddSettingsScenarioConditions(runner);  // switch pictures, dialogs, pages, effects since a mark
  lateral::AddRewardsScenarioConditions(runner);   // gift bar fill, where the wheel landed and what it paid
}

// A long list of loading problems is cut for the dialog; the log has all of them.
std::string ShortForDialog(const std::string& message) {
  constexpr int kLines = 6;
  std::istringstream in(message);
  std::string line, out;
  int kept = 0, dropped = 0;
  while (std::getline(in, line)) {
    if (kept < kLines) {
      out += (kept ? "\n" : "") + line;
      ++kept;
    } else {
      ++dropped;
    }
  }
  if (dropped > 0) out += "\n(" + std::to_string(dropped) + " more in the log)";
  return out;
}

}  // namespace

void InstallGameHooks(GameHooks& hooks) {
  hooks.setStartLevel = [](engine::Scene&, int level) {
    // Runs before the first frame, so the game manager's start takes this level instead of the
    // stored progress.
    if (GameManager* gm = GameManager::Instance) {
      gm->customLevel = true;
      gm->customLevelNum = level;
    }
  };
  hooks.currentLevelRoot = [](engine::Scene&) -> engine::GameObject* {
    return GameManager::Instance ? GameManager::Instance->levelObj.get() : nullptr;
  };
  hooks.showError = [](engine::Scene& scene, const std::string& message) {
    if (engine::DialogService* dialogs = scene.services().dialogs)
      dialogs->ShowDialog("Something went wrong", ShortForDialog(message), {"OK"}, [](int) {});
  };
  hooks.addScenarioConditions = AddScenarioConditions;
  hooks.forgetRecords = [] { lateral::SFXMenager::ClearCalledOperations(); };
  hooks.onBackground = [](engine::Scene&, bool toBackground) {
    if (lateral::AdsBridge* ads = lateral::AdsBridge::Instance) ads->OnApplicationPause(toBackground);
  };
}
