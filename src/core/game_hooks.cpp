// The game's side of the app hooks: the start level, the level object scenarios look in, errors
// shown to the player, and the scenario conditions that read the game's own state.
//
// Conditions added here:
//   state Playing|Finish|StartScreen   GameManager::gameState
//   level N                            CurrentActiveLevel (the level loaded, or the next one)
//   reached N                          LastActiveLevel (the highest level reached)
//   lamps N / hints N / skips N        the stored "PointCounter" / "HintCounter" / "SkipCounter"
//   sound OPERATION                    SFXMenager called that operation (whether or not it was heard)
//   played CLIP / not-played CLIP      the audio service was (not) asked to play that effect clip
//   music playing|stopped              the background music player's state
//   and the settings panel's (settings/settings_scenario_conditions.h) and the rewards screens'
//   (rewards/rewards_scenario_conditions.h)
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_hooks.h"
#include "app/scenario_runner.h"
#include "audio/sfx_menager.h"
#include "core/ads_bridge.h"
#include "core/game_manager.h"
#include "platform/engine/localised_text.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "rewards/rewards_scenario_conditions.h"
#include "settings/settings_scenario_conditions.h"

namespace {

using lateral::GameManager;
using lateral::GameState;
using Check = ScenarioRunner::Check;

const char* StateName(GameState s) {
  switch (s) {
    case GameState::StartScreen: return "StartScreen";
    case GameState::Playing: return "Playing";
    case GameState::Finish: return "Finish";
  }
  return "unknown";
}

// The last few names of a list, for failure messages that stay readable.
std::string Recent(const std::vector<std::string>& names) {
  if (names.empty()) return "none";
  constexpr size_t kShown = 8;
  const size_t from = names.size() > kShown ? names.size() - kShown : 0;
  std::string out = from > 0 ? "..., " : "";
  for (size_t i = from; i < names.size(); ++i) out += names[i] + (i + 1 < names.size() ? ", " : "");
  return out;
}

Check NoGameManager() { return {false, "no GameManager in the scene"}; }

// A condition on one whole number of the game manager or the store.
ScenarioRunner::ConditionFn NumberIs(int (*read)(const GameManager&), bool needsManager) {
  return [read, needsManager](ScenarioRunner&, const ScenarioArgs& a) -> Check {
    const GameManager* gm = GameManager::Instance;
    if (needsManager && !gm) return NoGameManager();
    const int got = read(*gm);
    return {got == a.Int("n"), std::to_string(got)};
  };
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

void AddConditions(ScenarioRunner& runner) {
  runner.AddCondition("state", "Playing|Finish|StartScreen:state", [](ScenarioRunner&, const ScenarioArgs& a) -> Check {
    const std::string got = StateName(GameManager::gameState);
    return {got == a.Text("state"), got};
  });
  runner.AddCondition("level", "INT:n", NumberIs([](const GameManager& gm) { return gm.CurrentActiveLevel; }, true));
  runner.AddCondition("reached", "INT:n", NumberIs([](const GameManager& gm) { return gm.LastActiveLevel; }, true));
  // The stored counters are read through the store itself: they must hold without a game manager
  // too (a scene that failed to load must not have touched them).
  runner.AddCondition("lamps", "INT:n", NumberIs([](const GameManager&) { return GameManager::GetLampCounter(); }, false));
  runner.AddCondition("hints", "INT:n", NumberIs([](const GameManager&) { return GameManager::GetHintCounter(); }, false));
  runner.AddCondition("skips", "INT:n", NumberIs([](const GameManager&) { return GameManager::GetSkipCounter(); }, false));

  runner.AddCondition("sound", "WORD:operation", [](ScenarioRunner&, const ScenarioArgs& a) -> Check {
    const auto& called = lateral::SFXMenager::calledOperations();
    return {Contains(called, a.Text("operation")), "sound operations so far: " + Recent(called)};
  });
  auto played = [](bool wanted) {
    return [wanted](ScenarioRunner& r, const ScenarioArgs& a) -> Check {
      const engine::AudioService* audio = r.services().audio;
      if (!audio) return {false, "no audio service"};
      const auto& effects = audio->playedEffects();
      return {Contains(effects, a.Text("clip")) == wanted, "effects played so far: " + Recent(effects)};
    };
  };
  runner.AddCondition("played", "WORD:clip", played(true));
  runner.AddCondition("not-played", "WORD:clip", played(false));
  runner.AddCondition("music", "playing|stopped:state", [](ScenarioRunner& r, const ScenarioArgs& a) -> Check {
    const engine::AudioService* audio = r.services().audio;
    if (!audio) return {false, "no audio service"};
    const std::string got = audio->isMusicPlaying() ? "playing" : "stopped";
    return {got == a.Text("state"), got};
  });
  lateral::AddSettingsScenarioConditions(runner);  // switch pictures, dialogs, pages, effects since a mark
  lateral::AddRewardsScenarioConditions(runner);  // gift bar fill, where the wheel landed and what it paid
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
    const engine::TextService* texts = scene.services().texts;
    if (engine::DialogService* dialogs = scene.services().dialogs)
      dialogs->ShowDialog(engine::Localised(texts, "ui.error.title", "Something went wrong"), ShortForDialog(message),
                          {engine::Localised(texts, "ui.error.ok", "OK")}, [](int) {});
  };
  hooks.addScenarioConditions = AddConditions;
  hooks.forgetRecords = [] { lateral::SFXMenager::ClearCalledOperations(); };
  hooks.onBackground = [](engine::Scene&, bool toBackground) {
    if (lateral::AdsBridge* ads = lateral::AdsBridge::Instance) ads->OnApplicationPause(toBackground);
  };
}
