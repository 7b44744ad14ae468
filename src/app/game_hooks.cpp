// The game's side of the app hooks: the start level, the level object scenarios look in, errors
// shown to the player, and the scenario words of every game folder.
#include "app/game_hooks.h"

#include <sstream>
#include <string>

#include "app/scenario_runner.h"
#include "audio/sfx_menager.h"
#include "core/ads_bridge.h"
#include "core/core_scenario_conditions.h"
#include "core/game_manager.h"
#include "core/level_contract.h"
#include "platform/engine/game_object.h"
#include "platform/engine/localised_text.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "platform/engine/widgets.h"
#include "rewards/level_map_controller.h"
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
    // Runs before the first frame, so the game manager's start opens this level; the stored
    // progress stays (a window run plays on the player's own save).
    if (GameManager* gm = GameManager::Instance) gm->OpenAtStart(level);
  };
  hooks.currentLevelRoot = [](engine::Scene&) -> engine::GameObject* {
    return GameManager::Instance ? GameManager::Instance->levelObj.get() : nullptr;
  };
  hooks.showError = [](engine::Scene& scene, const std::string& message) {
    const engine::TextService* texts = scene.services().texts;
    if (engine::DialogService* dialogs = scene.services().dialogs)
      dialogs->ShowDialog(engine::Localised(texts, "ui.error.title", "Something went wrong"), ShortForDialog(message),
                          {engine::Localised(texts, "ui.error.ok", "OK")}, [](int) {});
  };
  hooks.levelLoadError = [](engine::Scene&) {
    return GameManager::Instance ? GameManager::Instance->levelLoadError() : std::string();
  };
  hooks.upcomingLevel = [](engine::Scene&) {
    const GameManager* gm = GameManager::Instance;
    if (!gm || GameManager::gameState != lateral::GameState::Finish) return 0;
    const engine::GameObject* panel = gm->panelFinish.get();
    return panel && panel->activeSelf() ? gm->CurrentActiveLevel : 0;
  };
  hooks.upcomingLabels = [](engine::Scene&, engine::GameObject& levelRoot, int level) {
    std::vector<std::pair<const engine::GameObject*, std::string>> labels;
    const auto* script = levelRoot.GetComponent<lateral::LevelContract>();
    if (GameManager* gm = GameManager::Instance; gm && script)
      for (auto& [label, text] : gm->LevelLabels(level, *script)) labels.emplace_back(label->gameObject(), std::move(text));
    return labels;
  };
  hooks.panels = [](engine::Scene& scene) {
    // The map lays out the page it will open at (which boxes are locked), so that what is
    // prepared is what its first opening shows.
    if (auto* map = scene.FindObjectOfType<lateral::LevelMapController>(/*includeInactive=*/true))
      map->LayOutCurrentPage();
    // Every panel is a child of the interface canvas that the scene starts hidden.
    std::vector<engine::GameObject*> closed;
    if (engine::GameObject* canvas = scene.FindWithTag("GameCanvas"))
      for (engine::GameObject* child : canvas->children())
        if (!child->activeSelf()) closed.push_back(child);
    return closed;
  };
  hooks.addScenarioConditions = AddScenarioConditions;
  hooks.forgetRecords = [] { lateral::SFXMenager::ClearCalledOperations(); };
  hooks.onBackground = [](engine::Scene&, bool toBackground) {
    if (lateral::AdsBridge* ads = lateral::AdsBridge::Instance) ads->OnApplicationPause(toBackground);
  };
}
