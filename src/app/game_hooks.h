// What the generic parts of the app (the host, the runners) need to know about the game, given as
// hooks so that they stay free of game classes. InstallGameHooks (game_hooks.cpp, the app's
// composition of the game) fills them; an empty hook means "nothing to do" (or, for showError,
// "print to stderr").
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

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
  // Why the level now shown could not be loaded ("" when it loaded, or without a game).
  std::function<std::string(engine::Scene&)> levelLoadError;
  // The level the player goes to next while the game waits for them to go on (the success panel
  // is open), so that a window can prepare its pictures; 0 at any other time.
  std::function<int(engine::Scene&)> upcomingLevel;
  // What labels outside the level will say once that level has started (its number, question,
  // hint and closing remark), by label object; `levelRoot` is a hidden copy of the level.
  std::function<std::vector<std::pair<const engine::GameObject*, std::string>>(engine::Scene&, engine::GameObject& levelRoot,
                                                                               int level)>
      upcomingLabels;
  // The panels a player may open over the screen (closed now), so that a window can prepare what
  // they show before the first one opens.
  std::function<std::vector<engine::GameObject*>(engine::Scene&)> panels;
  // The app went to the background (true) or came back to the foreground (false).
  std::function<void(engine::Scene&, bool toBackground)> onBackground;
};

void InstallGameHooks(GameHooks& hooks);  // the game's side: src/app/game_hooks.cpp
