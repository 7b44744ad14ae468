/*
 * Lets scenarios check the game's phase, levels, counters and sound by registering named
 * conditions with the runner. Each condition pairs a name and an argument pattern with a function
 * that reads the current state, compares it with the scenario's argument and returns a verdict
 * plus a text saying what was found. The conditions only read; they change nothing in the game.
 * Number conditions share one builder, and the two effect conditions share another.
 */
#include "core/core_scenario_conditions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "audio/sfx_menager.h"
#include "core/game_manager.h"
#include "platform/engine/services.h"
#include "scenario/scenario_context.h"

namespace {

using lateral::GameManager;
using lateral::GameState;
using Check = ScenarioContext::Check;

// These words are compared with the scenario's argument, so they must stay equal to the choices in
// the "state" pattern below.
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
  // With 10 names, from is 2: the text starts with "..., " and lists the last eight. With 8 or
  // fewer, from is 0 and all are listed; the size test also keeps the unsigned subtraction from
  // wrapping.
  const size_t from = names.size() > kShown ? names.size() - kShown : 0;
  std::string out = from > 0 ? "..., " : "";
  for (size_t i = from; i < names.size(); ++i) out += names[i] + (i + 1 < names.size() ? ", " : "");
  return out;
}

Check NoGameManager() { return {false, "no GameManager in the scene"}; }

// A condition on one whole number of the game manager or the store.
ScenarioContext::ConditionFn NumberIs(int (*read)(const GameManager&), bool needsManager) {
  // Both parameters are captured by value because the condition runs long after this builder has
  // returned. The readers passed in capture nothing, which is what lets them convert to a plain
  // function pointer.
  return [read, needsManager](ScenarioContext&, const ScenarioArgs& a) -> Check {
    const GameManager* gm = GameManager::Instance;
    if (needsManager && !gm) return NoGameManager();
    const int got = read(*gm);
    return {got == a.Int("n"), std::to_string(got)};
  };
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

namespace lateral {

void AddCoreScenarioConditions(ScenarioContext& runner) {
  runner.AddCondition("state", "Playing|Finish|StartScreen:state", [](ScenarioContext&, const ScenarioArgs& a) -> Check {
    // gameState is static, so this check needs no GameManager in the scene.
    const std::string got = StateName(GameManager::gameState);
    return {got == a.Text("state"), got};
  });
  runner.AddCondition("level", "INT:n", NumberIs([](const GameManager& gm) { return gm.CurrentActiveLevel; }, true));
  // Differs from "level" after a step back: opening level 3 from the map with level 7 reached
  // gives level 3 and reached 7.
  runner.AddCondition("reached", "INT:n", NumberIs([](const GameManager& gm) { return gm.LastActiveLevel; }, true));
  // The stored counters are read through the store itself: they must hold without a game manager
  // too (a scene that failed to load must not have touched them).
  runner.AddCondition("lamps", "INT:n", NumberIs([](const GameManager&) { return GameManager::GetLampCounter(); }, false));
  runner.AddCondition("hints", "INT:n", NumberIs([](const GameManager&) { return GameManager::GetHintCounter(); }, false));
  runner.AddCondition("skips", "INT:n", NumberIs([](const GameManager&) { return GameManager::GetSkipCounter(); }, false));

  runner.AddCondition("sound", "WORD:operation", [](ScenarioContext&, const ScenarioArgs& a) -> Check {
    const auto& called = lateral::SFXMenager::calledOperations();
    // Passes if the operation occurs anywhere in the record; neither order nor number of calls
    // matters.
    return {Contains(called, a.Text("operation")), "sound operations so far: " + Recent(called)};
  });
  auto played = [](bool wanted) {
    return [wanted](ScenarioContext& r, const ScenarioArgs& a) -> Check {
      const engine::AudioService* audio = r.services().audio;
      // Fails for both variants, so "not-played" cannot pass merely because there was no service
      // to ask.
      if (!audio) return {false, "no audio service"};
      const auto& effects = audio->playedEffects();
      // Comparing with wanted lets one body serve both: a clip missing from the list gives false,
      // which fails "played" and passes "not-played".
      return {Contains(effects, a.Text("clip")) == wanted, "effects played so far: " + Recent(effects)};
    };
  };
  runner.AddCondition("played", "WORD:clip", played(true));
  runner.AddCondition("not-played", "WORD:clip", played(false));
  runner.AddCondition("music", "playing|stopped:state", [](ScenarioContext& r, const ScenarioArgs& a) -> Check {
    const engine::AudioService* audio = r.services().audio;
    if (!audio) return {false, "no audio service"};
    const std::string got = audio->isMusicPlaying() ? "playing" : "stopped";
    return {got == a.Text("state"), got};
  });
}

}  // namespace lateral
