// What the generic parts of the app (the host, the runners) need to know about the game, given as
// hooks so that they stay free of game classes. InstallGameHooks (game_hooks.cpp, the app's
// composition of the game) fills them; an empty hook means "nothing to do" (or, for showError,
// "print to stderr").
#pragma once

#include <functional>
#include <string>

namespace engine {
class Scene;
class GameObject;
}  // namespace engine

class ScenarioRunner;

struct GameHooks {
  // "start level N" / --level N: the start level that overrides the stored progress. Called after
  // the main scene is created and before its first frame.
  std::function<void(engine::Scene&, int level)> setStartLevel;
  // The level object now loaded (scenario object lookups start there), or null.
  std::function<engine::GameObject*(engine::Scene&)> currentLevelRoot;
  // Adds the game's own scenario conditions (state, level, reached, lamps, hints, skips, sound...).
  std::function<void(ScenarioRunner&)> addScenarioConditions;
  // Shows a loading error to the player in-game.
  std::function<void(engine::Scene&, const std::string& message)> showError;
  // Forget what the game has recorded for scenario conditions so far (the sound operations
  // called): a playthrough starts each level's solution with a clean record, as a fresh start has.
  std::function<void()> forgetRecords;
  // The app went to the background (true) or came back to the foreground (false).
  std::function<void(engine::Scene&, bool toBackground)> onBackground;
};

void InstallGameHooks(GameHooks& hooks);  // the game's side: src/app/game_hooks.cpp
