/*
 * Turns test calls into scenario text for one runner; drags are written as lines too and go
 * through Play.
 */
#include "support/scripted_play.h"

#include "audio/sfx_menager.h"
#include "platform/engine/event_system.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

ScriptedPlay::ScriptedPlay() {
  engine::Debug::SetEcho(false);
  engine::Random::InitState(1);
  lateral::SFXMenager::ClearCalledOperations();
}

ScriptedPlay::~ScriptedPlay() { engine::Debug::SetEcho(true); }

void ScriptedPlay::Play(const std::string& lines) {
  ASSERT_EQ(runner.RunText(lines, "play.scenario", LATERAL_TEST_DIR), 0) << out.str();
}

void ScriptedPlay::DragBy(const std::string& name, float dx, float dy, double settle) {
  const engine::Vec2 at = runner.ScreenPoint(Object(name));
  // With a threshold of 10, a press at y 200 and dy 60 moves to 210, then to 270.
  const float begin = at.y + engine::EventSystem::kDragThreshold;
  std::ostringstream lines;
  // Nine significant digits carry a float through text unchanged.
  lines.precision(9);
  lines << "press " << at.x << ' ' << at.y << "\nmove " << at.x << ' ' << begin << " in 0.02\nmove "
        << at.x + dx << ' ' << begin + dy << " in 0.1\nrelease\nwait " << settle << "\n";
  Play(lines.str());
}
