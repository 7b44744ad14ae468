/*
 * Plays a level by feeding finger 0 into the scene's input and stepping the host after each event.
 * Tap, Drag and the other gestures are built from Press, MoveTo and Release, which all end in Run,
 * so game time passes only in whole frames. Echo, the random seed and the sound record are shared
 * state that the constructor sets before the level loads.
 */
#include "support/level_play.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "audio/sfx_menager.h"
#include "core/game_manager.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/event_system.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "support/real_game.h"

LevelPlay::LevelPlay(int level) : host_(RealGameOptions(), RealGameHooks()) {
  engine::Debug::SetEcho(false);
  // Seeding and clearing come before Start, so random draws during loading repeat from run to run
  // and sounds asked for while loading are counted.
  engine::Random::InitState(1);
  lateral::SFXMenager::ClearCalledOperations();
  started_ = host_.Start(level) && host_.reportedErrors().empty() && host_.levelRoot();
}

LevelPlay::~LevelPlay() { engine::Debug::SetEcho(true); }

// The level's own tree is searched first, so its object wins over one of the same name elsewhere
// in the scene.
engine::GameObject& LevelPlay::Object(const std::string& name) {
  engine::GameObject* o = host_.levelRoot() ? host_.levelRoot()->Find(name) : nullptr;
  if (!o) o = host_.scene().Find(name);
  if (!o) throw std::runtime_error("no object '" + name + "'");
  return *o;
}

engine::Vec3 LevelPlay::Local(const std::string& name) { return Object(name).transform()->localPosition(); }
engine::Vec3 LevelPlay::Scale(const std::string& name) { return Object(name).transform()->localScale(); }
engine::Vec3 LevelPlay::Angles(const std::string& name) { return Object(name).transform()->localEulerAngles(); }

engine::Vec2 LevelPlay::Centre(const std::string& name) {
  engine::Vec2 q[4];
  engine::ScreenCorners(Object(name), q);
  return (q[0] + q[1] + q[2] + q[3]) * 0.25f;
}

void LevelPlay::Press(engine::Vec2 screen) {
  host_.scene().input().FingerDown(0, screen);
  // Zero seconds still plays one frame, which lets the game see this event before the next one is
  // queued.
  Run(0);
}

void LevelPlay::MoveTo(engine::Vec2 screen) {
  host_.scene().input().FingerMove(0, screen);
  Run(0);
}

void LevelPlay::Release() {
  host_.scene().input().FingerUp(0);
  Run(0);
}

void LevelPlay::Tap(const std::string& name) {
  Press(Centre(name));
  Release();
}

// Measure further movement from the returned point, not from `at`: with a threshold of 10, a press
// at y 200 returns y 212.
engine::Vec2 LevelPlay::StartDrag(engine::Vec2 at) {
  Press(at);
  const engine::Vec2 begun = at + engine::Vec2{0, engine::EventSystem::kDragThreshold + 2};
  MoveTo(begun);
  return begun;
}

void LevelPlay::Drag(const std::string& name, engine::Vec2 to, int steps) {
  const engine::Vec2 from = Centre(name);
  Press(from);
  // The start is read once, before the press, so an object following the finger cannot bend the
  // path. The float cast keeps i / steps from being an integer division, which would give 0 until
  // the last step.
  for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
  Release();
}

void LevelPlay::PressAndMove(const std::string& name, engine::Vec2 by, double seconds) {
  const engine::Vec2 from = Centre(name);
  Press(from);
  // One move is one frame: 0.3 s gives 18 moves, and 0 s gives a single jump by the full distance.
  const int steps = std::max(1, static_cast<int>(std::lround(seconds * 60)));
  for (int i = 1; i <= steps; ++i) MoveTo(from + by * (static_cast<float>(i) / steps));
}

engine::Input& LevelPlay::input() { return host_.scene().input(); }

void LevelPlay::Run(double seconds) {
  const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60)));
  for (int i = 0; i < frames; ++i) host_.Frame(GameHost::kHeadlessFrame);
}

int LevelPlay::completions() const {
  return lateral::GameManager::Instance ? lateral::GameManager::Instance->finishedReportsOfThisLoad() : -1;
}

int TimesCalled(const std::string& operation) {
  const auto& ops = lateral::SFXMenager::calledOperations();
  return static_cast<int>(std::count(ops.begin(), ops.end(), operation));
}
