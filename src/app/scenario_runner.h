// Plays a scenario script against a GameHost, headless, one frame = 1/60 s.
//
//   ScenarioRunner runner(host, std::cout);
//   int exitCode = runner.RunFile("tests/scenarios/engine/tap.scenario");
//
// Built-in commands (REF: an object name or "A/B", looked up in the current level first, then in
// the whole scene; a point X Y is in screen pixels, 1080 x 1920, origin bottom-left):
//   scene FILE                       before start: this scene template instead of MainScene
//                                    (relative to the script)
//   levels DIR                       before start: "Levels/LevelN" resolves to DIR/LevelN.json
//                                    first, then to the assets (fixture levels; relative to the script)
//   set KEY VALUE                    before start: a stored value (int, or float with a dot)
//   start [level N]                  create the main scene and run start-up (one frame)
//   tap REF|X Y                      finger 0 down, a frame, up, a frame
//   press REF|X Y [finger K]         finger K down, a frame
//   move REF|X Y [finger K] [in S]   one FingerMove per frame, in a straight line, over S seconds
//   release [finger K]               finger K up, a frame
//   drag REF to REF2|X Y [in S]      press, move over S (default 0.3), release
//   drag REF by DX DY [in S]
//   hold REF|X Y S                   press, S seconds of frames, release
//   pinch REF apart|together D [in S]  fingers 0 and 1 about REF's centre, 200 px apart at the
//                                    near end, D further apart at the far end (default S 0.5)
//   accel X Y Z / shake / orientation portrait|landscape-left|landscape-right|upside-down
//   wait S                           S seconds of frames
//   expect COND [within S]           check now, or each frame until it holds, for at most S seconds
//   screenshot FILE                  the current frame as a PNG (relative to the working directory)
//   network on|off / ads fill|no-fill|display-fail
// Built-in conditions: active REF, inactive REF, text REF "...", event NAME, no-event NAME,
// haptic soft|medium|success|failure, stored KEY VALUE, interactable REF, not-interactable REF,
// log "...", probe REF "down,up,click", probe-has REF EVENT, probe-held REF (EventProbe: see
// event_probe.h). The game adds its own (state, level, lamps, sound...) through
// GameHooks::addScenarioConditions.
//
// Every command and condition is a row of a table (a name, an argument pattern as described in
// scenario_parser.h, and a function). Commands that need the game (input, waits, expectations)
// are refused before `start`; `scene`, `levels`, `set`, `network`, `ads`, `accel` and
// `orientation` may come before it.
//
// Output: the first failed expectation as "FILE:LINE: expected COND, got WHAT" (the run stops
// there), a script error as "FILE:LINE: message", and always a last line "N passed, N failed".
// Exit code: 0 all held, 1 an expectation failed, 2 the script is wrong (bad line, unknown
// object, input that makes no sense such as releasing a finger that is not down).
#pragma once

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/scenario_context.h"
#include "scenario/scenario_parser.h"
#include "platform/engine/math.h"

namespace engine {
class GameObject;
class Scene;
struct Services;
}  // namespace engine

class GameHost;

class ScenarioRunner final : public ScenarioContext {
 public:
  // The runner's own commands and conditions see the whole runner; the game's see ScenarioContext.
  using CommandFn = std::function<void(ScenarioRunner&, const ScenarioStep&)>;
  using ConditionFn = std::function<Check(ScenarioRunner&, const ScenarioArgs&)>;

  static constexpr double kFrameSeconds = 1.0 / 60;

  ScenarioRunner(GameHost& host, std::ostream& out);

  // `beforeStart`: the command may run before `start`.
  void AddCommand(std::string name, std::string_view pattern, CommandFn fn, bool beforeStart = false);
  void AddCondition(std::string name, std::string_view pattern, ConditionFn fn);
  void AddCommand(std::string name, std::string_view pattern, ScenarioContext::CommandFn fn,
                  bool beforeStart = false) override;
  void AddCondition(std::string name, std::string_view pattern, ScenarioContext::ConditionFn fn) override;
  const ScenarioGrammar& grammar() const { return grammar_; }

  int RunFile(const std::string& path);
  // Playing on: `start` lines are left out, so another script's steps (a level's solution) run in
  // the game as it stands (a playthrough carries lamps, progress and panels from level to level).
  // A script that needs a fresh game (`set`, `scene` or `levels` lines) is refused with exit 2.
  void SetPlayingOn(bool on) { playingOn_ = on; }
  // `screenshot` lines do nothing (long runs and benchmarks do not write PNGs).
  void SetSkipScreenshots(bool skip) { skipScreenshots_ = skip; }
  // Every frame the runner plays goes through `run` (a benchmark times them); default host.Frame.
  void SetFrameRunner(std::function<void(double dt)> run) { frameRunner_ = std::move(run); }
  // `baseDir` is where `scene FILE` paths are taken from.
  int RunText(std::string_view text, const std::string& file, const std::string& baseDir);

  // For commands and conditions.
  GameHost& host() { return host_; }
  engine::Scene& scene();  // ScenarioError before `start`
  engine::Services& services() override;
  // An object by name or "A/B": first under the current level object, then anywhere in the scene.
  engine::GameObject* FindObject(std::string_view ref) override;
  engine::GameObject& RequireObject(std::string_view ref);  // ScenarioError when absent
  // The centre of the object's rectangle on screen, or its position on screen without one.
  engine::Vec2 ScreenPoint(const engine::GameObject& object) const;
  engine::Vec2 ScreenPoint(const ScenarioTarget& target);
  void RunFrames(int frames);
  static int FramesFor(double seconds);  // whole frames of 1/60 s, rounded
  const std::string& baseDir() const { return baseDir_; }

  int passed() const { return passed_; }
  int failed() const { return failed_; }

 private:
  struct CommandRow {
    CommandFn fn;
    bool beforeStart;
  };
  void AddBuiltinCommands();
  void AddBuiltinConditions();
  void AddInputCommands();
  // Runs a step with a condition (`expect`): true when it held (within the time given).
  bool Expect(const ScenarioStep& step);
  void RunStep(const ScenarioStep& step);
  int Finish(int code);

  GameHost& host_;
  std::ostream& out_;
  ScenarioGrammar grammar_;
  std::vector<CommandRow> commands_;    // by command form
  std::vector<ConditionFn> conditions_;  // by condition form
  std::string file_;
  std::string baseDir_;
  int passed_ = 0;
  int failed_ = 0;
  bool playingOn_ = false;
  bool skipScreenshots_ = false;
  std::function<void(double dt)> frameRunner_;
};
