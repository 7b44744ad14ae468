// What game code sees of a running scenario: the door through which the game's folders add their
// own words to the scenario language (conditions such as `lamps N`, commands such as `mark`) and
// look at the scene while a script runs. The executable's runner (app/scenario_runner.h)
// implements it, so the game never depends on the app that plays the scripts.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "scenario/scenario_parser.h"

namespace engine {
class GameObject;
struct Services;
}  // namespace engine

// A mistake in the script found while running it; the runner adds FILE:LINE.
struct ScenarioError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ScenarioContext {
 public:
  struct Check {
    bool ok = false;
    std::string got;  // what was found instead, for the failure message
  };
  using CommandFn = std::function<void(ScenarioContext&, const ScenarioStep&)>;
  using ConditionFn = std::function<Check(ScenarioContext&, const ScenarioArgs&)>;

  // A new command or condition with its argument pattern (scenario_parser.h describes patterns).
  // `beforeStart`: the command may run before `start`.
  virtual void AddCommand(std::string name, std::string_view pattern, CommandFn fn, bool beforeStart = false) = 0;
  virtual void AddCondition(std::string name, std::string_view pattern, ConditionFn fn) = 0;

  // The running game's services (ScenarioError before `start`).
  virtual engine::Services& services() = 0;
  // An object by name or "A/B": first under the current level object, then anywhere in the scene.
  virtual engine::GameObject* FindObject(std::string_view ref) = 0;

  // "no object 'X'", for conditions that cannot find their object.
  static Check Missing(std::string_view ref) { return {false, "no object '" + std::string(ref) + "' in the scene"}; }

 protected:
  ~ScenarioContext() = default;
};
