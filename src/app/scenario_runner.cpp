// Sections: set-up, running, helpers, commands (game, input), conditions.
#include "app/scenario_runner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/game_host.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/event_probe.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "platform/engine/widgets.h"
#include "platform/headless/logging_haptics.h"

namespace fs = std::filesystem;

// ---- set-up -------------------------------------------------------------------------------------

ScenarioRunner::ScenarioRunner(GameHost& host, std::ostream& out) : host_(host), out_(out) {
  // The built-in commands and conditions go in first, then the game's own conditions through its
  // optional hook, so the grammar is complete before a script is parsed.
  AddBuiltinCommands();
  AddInputCommands();
  AddBuiltinConditions();
  if (host_.hooks().addScenarioConditions) host_.hooks().addScenarioConditions(*this);
}

// The number the grammar returns for a pattern is also the index of its row, so one name can have
// several patterns, as `drag` has with `to` and `by`. The vector is resized to form + 1, which
// counts on form numbers rising: a lower number would cut off the rows after it.
void ScenarioRunner::AddCommand(std::string name, std::string_view pattern, CommandFn fn, bool beforeStart) {
  const int form = grammar_.AddCommand(std::move(name), pattern);
  commands_.resize(form + 1);
  commands_[form] = {std::move(fn), beforeStart};
}

// Conditions have their own table and their own numbering. They carry no beforeStart flag because
// Expect demands a running game for all of them.
void ScenarioRunner::AddCondition(std::string name, std::string_view pattern, ConditionFn fn) {
  const int form = grammar_.AddCondition(std::move(name), pattern);
  conditions_.resize(form + 1);
  conditions_[form] = std::move(fn);
}

// Adapter for callbacks written against ScenarioContext: the wrapper hands them the runner as
// their context, and the other overload does the storing.
void ScenarioRunner::AddCommand(std::string name, std::string_view pattern, ScenarioContext::CommandFn fn,
                                bool beforeStart) {
  AddCommand(std::move(name), pattern,
             CommandFn([fn = std::move(fn)](ScenarioRunner& r, const ScenarioStep& s) { fn(r, s); }), beforeStart);
}

void ScenarioRunner::AddCondition(std::string name, std::string_view pattern, ScenarioContext::ConditionFn fn) {
  AddCondition(std::move(name), pattern,
               ConditionFn([fn = std::move(fn)](ScenarioRunner& r, const ScenarioArgs& a) { return fn(r, a); }));
}

// ---- running ------------------------------------------------------------------------------------

int ScenarioRunner::RunFile(const std::string& path) {
  // Binary mode keeps the bytes as they are in the file, line endings included.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    out_ << path << ": cannot be read\n";
    return Finish(2);
  }
  std::stringstream text;
  text << in.rdbuf();
  // The script's own folder becomes the base folder, so relative `scene` and `levels` paths start
  // from there and not from the working directory.
  return RunText(text.str(), path, fs::path(path).parent_path().string());
}

// Returns 0 when the script ran to its end, 1 at the first expectation not met, and 2 when the
// text does not parse or a step throws ScenarioError. Parsing is complete before the first step
// runs, so a mistake in the last line leaves the game untouched.
int ScenarioRunner::RunText(std::string_view text, const std::string& file, const std::string& baseDir) {
  baseDir_ = baseDir;
  file_ = file;
  const ScenarioScript script = grammar_.Parse(text, file);
  if (!script.ok()) {
    for (const std::string& e : script.errors) out_ << e << '\n';
    return Finish(2);
  }
  for (const ScenarioStep& step : script.steps) {
    try {
      if (step.condition) {
        if (!Expect(step)) return Finish(1);
        continue;
      }
      RunStep(step);
    } catch (const ScenarioError& e) {
      out_ << file << ':' << step.line << ": " << e.what() << '\n';
      return Finish(2);
    }
  }
  return Finish(0);
}

// Runs one step that has no condition. When playing on in a running game, `start` is skipped so
// that a script written for a fresh game can follow another, while `set`, `scene` and `levels`
// stop the script because they only work before the start.
void ScenarioRunner::RunStep(const ScenarioStep& step) {
  if (playingOn_ && step.name == "start") return;
  if (playingOn_ && (step.name == "set" || step.name == "scene" || step.name == "levels"))
    throw ScenarioError("'" + step.name + "' needs a fresh game: this script cannot be played on from a running one");
  if (skipScreenshots_ && step.name == "screenshot") return;
  const CommandRow& row = commands_.at(step.form);
  // Commands registered without beforeStart are stopped here, so their functions can take a
  // running game for granted.
  if (!row.beforeStart && !host_.started())
    throw ScenarioError("'" + step.name + "' needs the game running: put 'start' before it");
  row.fn(*this, step);
}

// Checks once straight away and then, with `within`, after each further frame until the check
// holds or the frames run out. At 60 frames a second `within 0.5` allows 30 extra frames, so up to
// 31 checks; without `within` no frame is run at all.
bool ScenarioRunner::Expect(const ScenarioStep& step) {
  if (!host_.started()) throw ScenarioError("'" + step.name + "' needs the game running: put 'start' before it");
  const ScenarioCondition& c = *step.condition;
  const ConditionFn& check = conditions_.at(c.form);
  const bool waits = step.args.Has("within");
  const int frames = waits ? FramesFor(step.args.Number("within")) : 0;
  Check result = check(*this, c.args);
  for (int i = 0; i < frames && !result.ok; ++i) {
    RunFrames(1);
    result = check(*this, c.args);
  }
  if (result.ok) {
    ++passed_;
    return true;
  }
  // The message uses the result of the last check, so after a wait the `got` part shows the state
  // at the deadline and not at the start.
  ++failed_;
  out_ << file_ << ':' << step.line << ": expected " << c.source;
  if (waits) out_ << " within " << step.args.Number("within") << " s";
  out_ << ", got " << result.got << '\n';
  return false;
}

// The totals count expectations, not steps, and RunText does not reset them, so they add up when
// one runner plays several scripts. A script error (code 2) adds to neither number.
int ScenarioRunner::Finish(int code) {
  out_ << passed_ << " passed, " << failed_ << " failed\n";
  out_.flush();
  return code;
}

// ---- helpers ------------------------------------------------------------------------------------

engine::Scene& ScenarioRunner::scene() {
  // Turns a use before `start` into a script error with its line number.
  if (!host_.started()) throw ScenarioError("the game is not running yet: put 'start' first");
  return host_.scene();
}

// Needs no running game: `set`, `network` and `ads` use the services before `start`.
engine::Services& ScenarioRunner::services() { return host_.services(); }

// Searches the loaded level first and the whole scene after it, so a name that occurs in both
// means the object in the level. The level root is compared by its own name before its contents
// are searched. An empty reference or no match gives null.
engine::GameObject* ScenarioRunner::FindObject(std::string_view ref) {
  if (ref.empty()) return nullptr;
  if (engine::GameObject* level = host_.levelRoot()) {
    if (level->name() == ref) return level;
    if (engine::GameObject* found = level->Find(ref)) return found;
  }
  return host_.scene().Find(ref);
}

// For commands, which cannot act without their object: the throw ends the script with code 2.
// Conditions call FindObject instead and report a missing object as a Check result.
engine::GameObject& ScenarioRunner::RequireObject(std::string_view ref) {
  engine::GameObject* o = FindObject(ref);
  if (!o) throw ScenarioError("no object '" + std::string(ref) + "' in the scene");
  return *o;
}

// The mean of the four corners is the middle of the object even when it is rotated. Corners
// (100,200), (300,200), (300,260) and (100,260) give (200,230).
engine::Vec2 ScenarioRunner::ScreenPoint(const engine::GameObject& object) const {
  engine::Vec2 corners[4];
  engine::ScreenCorners(object, corners);
  return (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
}

// An object is located at the moment of the call, so a moving one is touched where it is then; a
// point is used as it stands.
engine::Vec2 ScenarioRunner::ScreenPoint(const ScenarioTarget& target) {
  if (target.isPoint) return target.point;
  return ScreenPoint(RequireObject(target.ref));
}

// The frames that commands and `within` ask for pass through here. When frameRunner_ is set it
// takes the place of the host's Frame call, so it has to advance the game itself.
void ScenarioRunner::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (frameRunner_) frameRunner_(kFrameSeconds);
    else host_.Frame(kFrameSeconds);
  }
}

// Rounds to the nearest frame. With frames of 1/60 s, 0.3 s gives 18 and 0.005 s gives 0, so
// callers that need at least one frame apply std::max(1, ...) themselves. Negative times give 0 as
// well.
int ScenarioRunner::FramesFor(double seconds) {
  return seconds <= 0 ? 0 : static_cast<int>(std::lround(seconds / kFrameSeconds));
}

// ---- commands: the game -------------------------------------------------------------------------

namespace {

constexpr engine::Vec3 kRest = engine::Input::kRestAcceleration;
// A jolt of about 4.5 g on top of rest: well above a shake detector's threshold (about 3.2 g).
constexpr engine::Vec3 kJolt{4, 2, 0};

void RequireNotStarted(ScenarioRunner& r, const std::string& command) {
  if (r.host().started()) throw ScenarioError("'" + command + "' must come before 'start'");
}

}  // namespace

void ScenarioRunner::AddBuiltinCommands() {
  AddCommand("scene", "WORD:file", [](ScenarioRunner& r, const ScenarioStep& s) {
    RequireNotStarted(r, s.name);
    fs::path path = s.args.Text("file");
    if (path.is_relative()) path = fs::path(r.baseDir()) / path;
    std::error_code ec;
    // The error_code form returns false where the other would throw a file-system exception, which
    // RunText does not catch. An unreadable path therefore ends as an ordinary script error.
    if (!fs::is_regular_file(path, ec)) throw ScenarioError("scene file '" + path.string() + "' not found");
    r.host().SetSceneFile(path.string());
  }, true);

  // `levels DIR`: "Levels/LevelN" resolves to DIR/LevelN.json first (small fixture levels), then
  // to the asset folder.
  AddCommand("levels", "WORD:dir", [](ScenarioRunner& r, const ScenarioStep& s) {
    RequireNotStarted(r, s.name);
    fs::path dir = s.args.Text("dir");
    if (dir.is_relative()) dir = fs::path(r.baseDir()) / dir;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw ScenarioError("levels folder '" + dir.string() + "' not found");
    r.host().templates().AddOverlay("Levels/", dir.string());
  }, true);

  AddCommand("set", "WORD:key VALUE:value", [](ScenarioRunner& r, const ScenarioStep& s) {
    RequireNotStarted(r, s.name);
    engine::KeyValueStore& store = *r.services().store;
    const ScenarioValue& v = *s.args.Find("value");
    // The kind of number in the script picks the setter, and the `stored` condition picks its
    // getter in the same way, so use the same kind for a key in both places.
    if (v.isFloat) store.SetFloat(s.args.Text("key"), static_cast<float>(v.number));
    else store.SetInt(s.args.Text("key"), v.integer);
    store.Save();
  }, true);

  AddCommand("start", "[level INT:level]", [](ScenarioRunner& r, const ScenarioStep& s) {
    if (r.host().started()) throw ScenarioError("the game is already running");
    std::optional<int> level;
    if (s.args.Has("level")) {
      // The level number and the hook are checked before Start, so a bad `start level` leaves the
      // game not started. Without `level` the host gets an empty optional.
      level = s.args.Int("level");
      if (*level < 1) throw ScenarioError("level numbers start at 1");
      if (!r.host().hooks().setStartLevel) throw ScenarioError("'start level' needs the game's start-level hook");
    }
    r.host().Start(level);
  }, true);

  AddCommand("wait", "NUM:seconds", [](ScenarioRunner& r, const ScenarioStep& s) {
    // FramesFor would quietly turn a negative time into 0 frames, hence this check. The wait
    // itself counts game frames and not clock time.
    if (s.args.Number("seconds") < 0) throw ScenarioError("cannot wait a negative time");
    r.RunFrames(FramesFor(s.args.Number("seconds")));
  });

  // The function stays empty because RunText sends a step with a condition to Expect and never
  // calls the command's row. The entry is still needed for the grammar to know the pattern.
  AddCommand("expect", "CONDITION [within NUM:within]", CommandFn{});

  AddCommand("screenshot", "WORD:file", [](ScenarioRunner& r, const ScenarioStep& s) {
    std::string error;
    if (!r.host().Screenshot(s.args.Text("file"), &error)) throw ScenarioError("screenshot failed: " + error);
  });

  AddCommand("network", "on|off:state", [](ScenarioRunner& r, const ScenarioStep& s) {
    r.services().reachability->SetReachable(s.args.Text("state") == "on");
  }, true);

  AddCommand("ads", "fill|no-fill|display-fail:outcome", [](ScenarioRunner& r, const ScenarioStep& s) {
    using O = engine::AdService::NextOutcome;
    const std::string& o = s.args.Text("outcome");
    // Whatever is neither `fill` nor `no-fill` counts as `display-fail`, so a new word in the
    // pattern needs its own branch here.
    r.services().ads->SetNextOutcome(o == "fill" ? O::Fill : o == "no-fill" ? O::NoFill : O::DisplayFail);
  }, true);

  AddCommand("accel", "NUM:x NUM:y NUM:z", [](ScenarioRunner& r, const ScenarioStep& s) {
    // Goes through host().scene() because the runner's scene() throws before `start`, and this
    // command is allowed there.
    r.host().scene().input().SetAcceleration({static_cast<float>(s.args.Number("x")),
                                              static_cast<float>(s.args.Number("y")),
                                              static_cast<float>(s.args.Number("z"))});
  }, true);

  AddCommand("shake", "", [](ScenarioRunner& r, const ScenarioStep&) {
    engine::Input& input = r.scene().input();
    // The jolt lasts exactly one frame. Without that frame between the two calls, the second would
    // overwrite the first before the game could read it. The end value is kRest, so an earlier
    // `accel` setting is lost.
    input.SetAcceleration(kRest + kJolt);
    r.RunFrames(1);
    input.SetAcceleration(kRest);
  });

  AddCommand("orientation", "portrait|landscape-left|landscape-right|upside-down:orientation",
             [](ScenarioRunner& r, const ScenarioStep& s) {
               using D = engine::DeviceOrientation;
               const std::string& o = s.args.Text("orientation");
               // Takes the host's scene for the same reason as `accel`: it may come before
               // `start`.
               r.host().scene().input().SetOrientation(o == "portrait"          ? D::Portrait
                                                       : o == "landscape-left"  ? D::LandscapeLeft
                                                       : o == "landscape-right" ? D::LandscapeRight
                                                                                : D::PortraitUpsideDown);
             }, true);
}

// ---- commands: fingers --------------------------------------------------------------------------

namespace {

constexpr int kMaxFingers = 10;
constexpr double kDefaultDragSeconds = 0.3;
constexpr double kDefaultPinchSeconds = 0.5;
constexpr float kPinchNear = 200;  // screen pixels between the fingers at the pinch's close end

// A script that names no finger means finger 0.
int Finger(const ScenarioArgs& args) {
  const int f = args.Int("finger", 0);
  if (f < 0 || f >= kMaxFingers) throw ScenarioError("finger numbers go from 0 to " + std::to_string(kMaxFingers - 1));
  return f;
}

// Refusing a finger that is already down keeps presses and releases in pairs. `tap`, `drag` and
// `hold` use finger 0 and `pinch` uses 0 and 1, so those fingers must be up beforehand. No frame
// runs here: the caller decides when the game sees the touch.
void Down(ScenarioRunner& r, int finger, engine::Vec2 at) {
  engine::Input& input = r.scene().input();
  if (input.IsFingerDown(finger)) throw ScenarioError("finger " + std::to_string(finger) + " is already down");
  input.FingerDown(finger, at);
}

// Takes no position, so to lift the finger somewhere else, move it there first.
void Up(ScenarioRunner& r, int finger) {
  engine::Input& input = r.scene().input();
  if (!input.IsFingerDown(finger)) throw ScenarioError("finger " + std::to_string(finger) + " is not down");
  input.FingerUp(finger);
}

// Moves fingers in a straight line, one FingerMove each per frame, arriving on the last frame.
struct Path {
  int finger;
  engine::Vec2 from, to;
};
void MoveAlong(ScenarioRunner& r, const std::vector<Path>& paths, double seconds) {
  engine::Input& input = r.scene().input();
  // All fingers are checked before the first one moves, so an error here leaves every position as
  // it was.
  for (const Path& p : paths)
    if (!input.IsFingerDown(p.finger)) throw ScenarioError("finger " + std::to_string(p.finger) + " is not down");
  // At least one frame, so a move in 0 seconds still arrives, with t = 1 at once. Over four frames
  // t is 0.25, 0.5, 0.75 and 1: counting from 1 leaves out the start point, where the finger
  // already is.
  const int frames = std::max(1, ScenarioRunner::FramesFor(seconds));
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / frames;
    // Every finger is moved before the frame runs, so the game sees a pinch as one change per
    // frame and not as one finger after the other.
    for (const Path& p : paths) input.FingerMove(p.finger, p.from + (p.to - p.from) * t);
    r.RunFrames(1);
  }
}

// The fallback is used when the script gives no time. Zero is allowed; MoveAlong and `hold` turn
// it into one frame.
double Seconds(const ScenarioArgs& args, double fallback) {
  const double s = args.Number("seconds", fallback);
  if (s < 0) throw ScenarioError("a duration cannot be negative");
  return s;
}

}  // namespace

void ScenarioRunner::AddInputCommands() {
  AddCommand("tap", "TARGET:at", [](ScenarioRunner& r, const ScenarioStep& s) {
    Down(r, 0, r.ScreenPoint(s.args.Target("at")));
    // Without this frame, press and release would fall into the same one. The frame after the
    // release lets the game handle it before the next step, such as an `expect`.
    r.RunFrames(1);
    Up(r, 0);
    r.RunFrames(1);
  });

  // Leaves the finger down when the step ends, so `move`, `wait` and `release` can follow, and a
  // `press` with another finger can join it.
  AddCommand("press", "TARGET:at [finger INT:finger]", [](ScenarioRunner& r, const ScenarioStep& s) {
    Down(r, Finger(s.args), r.ScreenPoint(s.args.Target("at")));
    r.RunFrames(1);
  });

  AddCommand("move", "TARGET:to [finger INT:finger] [in NUM:seconds]", [](ScenarioRunner& r, const ScenarioStep& s) {
    const int finger = Finger(s.args);
    const engine::Vec2 to = r.ScreenPoint(s.args.Target("to"));
    // Starts from the finger's current position. A finger that is not down makes MoveAlong throw,
    // and without `in` the move takes a single frame.
    MoveAlong(r, {{finger, r.scene().input().FingerPosition(finger), to}}, Seconds(s.args, 0));
  });

  AddCommand("release", "[finger INT:finger]", [](ScenarioRunner& r, const ScenarioStep& s) {
    Up(r, Finger(s.args));
    r.RunFrames(1);
  });

  // Both drags: press on the object, move in per-frame steps, release; the release is its own frame.
  auto drag = [](ScenarioRunner& r, engine::Vec2 from, engine::Vec2 to, double seconds) {
    Down(r, 0, from);
    r.RunFrames(1);
    MoveAlong(r, {{0, from, to}}, seconds);
    Up(r, 0);
    r.RunFrames(1);
  };
  AddCommand("drag", "REF:from to TARGET:to [in NUM:seconds]", [drag](ScenarioRunner& r, const ScenarioStep& s) {
    const engine::Vec2 from = r.ScreenPoint(r.RequireObject(s.args.Text("from")));
    // Both ends are worked out before the press, so the drag heads for where the target was at the
    // start, even if it moves meanwhile.
    drag(r, from, r.ScreenPoint(s.args.Target("to")), Seconds(s.args, kDefaultDragSeconds));
  });
  AddCommand("drag", "REF:from by NUM:dx NUM:dy [in NUM:seconds]", [drag](ScenarioRunner& r, const ScenarioStep& s) {
    const engine::Vec2 from = r.ScreenPoint(r.RequireObject(s.args.Text("from")));
    // The offset counts from the object's middle: from (200,230), `by 50 -30` ends at (250,200).
    const engine::Vec2 by{static_cast<float>(s.args.Number("dx")), static_cast<float>(s.args.Number("dy"))};
    drag(r, from, from + by, Seconds(s.args, kDefaultDragSeconds));
  });

  AddCommand("hold", "TARGET:at NUM:seconds", [](ScenarioRunner& r, const ScenarioStep& s) {
    Down(r, 0, r.ScreenPoint(s.args.Target("at")));
    // At least one frame passes with the finger down, so a `hold` of 0 seconds behaves like a
    // `tap`.
    r.RunFrames(std::max(1, FramesFor(Seconds(s.args, 0))));
    Up(r, 0);
    r.RunFrames(1);
  });

  // Fingers 0 and 1 side by side, centred on the object; their distance changes by D.
  AddCommand("pinch", "REF:on apart|together:direction NUM:distance [in NUM:seconds]",
             [](ScenarioRunner& r, const ScenarioStep& s) {
               const engine::Vec2 centre = r.ScreenPoint(r.RequireObject(s.args.Text("on")));
               const float d = static_cast<float>(s.args.Number("distance"));
               // The direction comes from the word alone; a negative distance would turn it round.
               if (d <= 0) throw ScenarioError("the pinch distance must be more than 0");
               const bool apart = s.args.Text("direction") == "apart";
               // The close end is 200 pixels in both directions: `apart 100` goes from 200 to 300,
               // `together 100` from 300 to 200. Each finger sits half the distance from the
               // centre, so `apart 100` starts 100 pixels to either side and ends at 150.
               const float start = apart ? kPinchNear : kPinchNear + d, end = apart ? kPinchNear + d : kPinchNear;
               const engine::Vec2 half0{start / 2, 0}, half1{end / 2, 0};
               Down(r, 0, centre - half0);
               Down(r, 1, centre + half0);
               // Both fingers go down before this frame, so the game never sees one finger of the
               // pinch alone. They are lifted together in the same way.
               r.RunFrames(1);
               MoveAlong(r, {{0, centre - half0, centre - half1}, {1, centre + half0, centre + half1}},
                         Seconds(s.args, kDefaultPinchSeconds));
               Up(r, 0);
               Up(r, 1);
               r.RunFrames(1);
             });
}

// ---- conditions ---------------------------------------------------------------------------------

namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// The last few entries of a list, for "got ..." messages that stay readable.
std::string Recent(const std::vector<std::string>& items, const char* noneText) {
  if (items.empty()) return noneText;
  constexpr size_t kShown = 8;
  // Ten entries start at index 2, so the last eight follow "..., "; with eight or fewer nothing is
  // cut.
  std::string out = items.size() > kShown ? "..., " : "";
  for (size_t i = items.size() > kShown ? items.size() - kShown : 0; i < items.size(); ++i)
    out += items[i] + (i + 1 < items.size() ? ", " : "");
  return out;
}

// Explains the state for the `got` part of a message. When the object's own flag is on, the loop
// walks upwards and names the nearest hidden ancestor, which may be further up than the direct
// parent.
std::string ActivityOf(const engine::GameObject& o) {
  if (o.activeInHierarchy()) return "active";
  if (!o.activeSelf()) return "inactive";
  for (const engine::GameObject* p = o.parent(); p; p = p->parent())
    if (!p->activeSelf()) return "inactive (its parent '" + p->name() + "' is hidden)";
  return "inactive";
}

// The index is cast straight to HapticType, so this order must match the enum's values: "success"
// at index 2 becomes value 2.
const char* kHapticNames[] = {"soft", "medium", "success", "failure"};
engine::HapticType HapticFromName(const std::string& name) {
  for (int i = 0; i < 4; ++i)
    if (name == kHapticNames[i]) return static_cast<engine::HapticType>(i);
  // Reached only for a word outside the table. The `haptic` pattern lists the same four words, so
  // change both together.
  return engine::HapticType::SoftImpact;
}

}  // namespace

void ScenarioRunner::AddBuiltinConditions() {
  using Check = ScenarioRunner::Check;
  // Makes both conditions from one body, with the wanted state fixed at registration. The test
  // uses activeInHierarchy, so hidden parents count as well as the object's own flag.
  auto activity = [](bool wantActive) {
    return [wantActive](ScenarioRunner& r, const ScenarioArgs& a) -> Check {
      engine::GameObject* o = r.FindObject(a.Text("ref"));
      if (!o) return Missing(a.Text("ref"));
      return {o->activeInHierarchy() == wantActive, ActivityOf(*o)};
    };
  };
  AddCondition("active", "REF", activity(true));
  AddCondition("inactive", "REF", activity(false));

  AddCondition("text", "REF TEXT", [](ScenarioRunner& r, const ScenarioArgs& a) -> Check {
    engine::GameObject* o = r.FindObject(a.Text("ref"));
    if (!o) return Missing(a.Text("ref"));
    // The Text may sit on a child, so a script can name a button instead of its label. The whole
    // text must be equal; a part is not enough.
    const engine::Text* t = o->GetComponentInChildren<engine::Text>(true);
    if (!t) return {false, "no Text on '" + a.Text("ref") + "' or under it"};
    return {t->text == a.Text("text"), Quoted(t->text)};
  });

  // Searches the whole event list, so `event` can be met by something from long before this step.
  // Expect stops at the first check that holds, so `no-event ... within 2` passes at once if the
  // event has not come yet; to cover a period, use `wait` first.
  auto event = [](bool wanted) {
    return [wanted](ScenarioRunner& r, const ScenarioArgs& a) -> Check {
      std::vector<std::string> names;
      bool seen = false;
      for (const engine::AnalyticsEvent& e : r.services().analytics->events()) {
        names.push_back(e.name);
        seen = seen || e.name == a.Text("name");
      }
      return {seen == wanted, "events so far: " + Recent(names, "none")};
    };
  };
  AddCondition("event", "WORD:name", event(true));
  AddCondition("no-event", "WORD:name", event(false));

  AddCondition("haptic", "soft|medium|success|failure:type", [](ScenarioRunner& r, const ScenarioArgs& a) -> Check {
    const engine::HapticType wanted = HapticFromName(a.Text("type"));
    std::vector<std::string> names;
    bool seen = false;
    // Here too the full list is searched, so an earlier haptic of the same type satisfies the
    // condition.
    for (engine::HapticType h : r.services().haptics->played()) {
      names.push_back(headless::HapticName(h));
      seen = seen || h == wanted;
    }
    return {seen, "haptics so far: " + Recent(names, "none")};
  });

  AddCondition("stored", "WORD:key VALUE:value", [](ScenarioRunner& r, const ScenarioArgs& a) -> Check {
    const engine::KeyValueStore& store = *r.services().store;
    const std::string& key = a.Text("key");
    const ScenarioValue& v = *a.Find("value");
    // The value is read and compared even when the key is absent. This note lets the reader tell
    // the getter's fallback from a value that was really stored.
    const std::string absent = store.HasKey(key) ? "" : " (not stored)";
    if (v.isFloat) {
      const float got = store.GetFloat(key);
      std::ostringstream s;
      s << got << absent;
      // The store keeps single precision: 0.1 as a float is about 1.5e-9 away from the script's
      // 0.1, so an exact comparison would fail. The margin of 0.0001 is absolute, whatever the
      // size of the value.
      return {std::fabs(got - v.number) <= 1e-4, s.str()};
    }
    const int got = store.GetInt(key);
    return {got == v.integer, std::to_string(got) + absent};
  });

  auto interactable = [](bool wanted) {
    return [wanted](ScenarioRunner& r, const ScenarioArgs& a) -> Check {
      engine::GameObject* o = r.FindObject(a.Text("ref"));
      if (!o) return Missing(a.Text("ref"));
      // Looks on the object itself only, unlike `text`, which also accepts a child.
      const engine::Button* b = o->GetComponent<engine::Button>();
      if (!b) return {false, "no Button on '" + a.Text("ref") + "'"};
      return {b->IsInteractable() == wanted, b->IsInteractable() ? "interactable" : "not interactable"};
    };
  };
  AddCondition("interactable", "REF", interactable(true));
  AddCondition("not-interactable", "REF", interactable(false));

  AddCondition("log", "TEXT", [](ScenarioRunner&, const ScenarioArgs& a) -> Check {
    const auto& lines = engine::Debug::Lines();
    // One line that contains the text anywhere is enough, and upper and lower case count. The log
    // belongs to the engine and not to this runner, so a match may be older than the script.
    const bool seen = std::any_of(lines.begin(), lines.end(),
                                  [&](const std::string& l) { return l.find(a.Text("text")) != std::string::npos; });
    return {seen, "no such line; last lines: " + Recent(lines, "none")};
  });

  // Shared look-up for the three probe conditions. It returns null with `failure` filled in when
  // the object or its EventProbe is missing, so a caller must test the pointer first and return
  // `failure` as its own result.
  auto probeOf = [](ScenarioRunner& r, const ScenarioArgs& a, Check& failure) -> const engine::EventProbe* {
    engine::GameObject* o = r.FindObject(a.Text("ref"));
    if (!o) {
      failure = Missing(a.Text("ref"));
      return nullptr;
    }
    const engine::EventProbe* p = o->GetComponent<engine::EventProbe>();
    if (!p) failure = {false, "no EventProbe on '" + a.Text("ref") + "'"};
    return p;
  };
  // probeOf is captured by value because the condition runs long after this function has returned
  // and its locals are gone.
  AddCondition("probe", "REF TEXT:events", [probeOf](ScenarioRunner& r, const ScenarioArgs& a) -> Check {
    Check failure;
    const engine::EventProbe* p = probeOf(r, a, failure);
    if (!p) return failure;
    // The entire summary must match, so one extra event fails the check; `probe-has` asks about a
    // single event.
    return {p->Summary() == a.Text("events"), Quoted(p->Summary())};
  });
  AddCondition("probe-has", "REF WORD:event", [probeOf](ScenarioRunner& r, const ScenarioArgs& a) -> Check {
    Check failure;
    const engine::EventProbe* p = probeOf(r, a, failure);
    if (!p) return failure;
    return {p->Has(a.Text("event")), Quoted(p->Summary())};
  });
  AddCondition("probe-held", "REF", [probeOf](ScenarioRunner& r, const ScenarioArgs& a) -> Check {
    Check failure;
    const engine::EventProbe* p = probeOf(r, a, failure);
    if (!p) return failure;
    // Asks about the present state and not the past; the summary in the message shows which events
    // led to it.
    return {p->isHeld(), p->isHeld() ? "held" : "not held (" + Quoted(p->Summary()) + ")"};
  });
}
