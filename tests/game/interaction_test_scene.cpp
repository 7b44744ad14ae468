/*
 * Builds a scene from template text and drives it for component tests. The constructor fills the
 * registry, Load parses against that registry and instantiates into the scene, and the lookups and
 * finger calls then act on the result, so Load has to come first.
 */
#include "interaction_test_scene.h"

#include <stdexcept>
#include <vector>

#include "app/register_game.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/log.h"
#include "platform/engine/template.h"

namespace interaction_test {

InteractionScene::InteractionScene() {
  engine::RegisterEngineTypes(registry);
  RegisterGameTypes(registry);
  scene = std::make_unique<engine::Scene>(registry, services);
  engine::Debug::SetEcho(false);
  // The log lines are shared statically, so they are emptied here to keep an earlier test's
  // messages out of this one's checks.
  engine::Debug::ClearLines();
}

InteractionScene::~InteractionScene() = default;

engine::GameObject* InteractionScene::Load(std::string_view json) {
  std::vector<engine::LoadProblem> problems;
  auto tmpl = engine::Template::Parse(json, "fixture.json", registry, nullptr, problems);
  // Non-fatal, so every problem is reported; only a null template stops the instantiation below.
  for (const engine::LoadProblem& p : problems) ADD_FAILURE() << p.ToString();
  if (!tmpl) return nullptr;
  return scene->Instantiate(tmpl);
}

engine::GameObject& InteractionScene::Object(std::string_view name) {
  engine::GameObject* o = scene->Find(name);
  if (!o) throw std::runtime_error("no object '" + std::string(name) + "' in the fixture");
  return *o;
}

std::string InteractionScene::Notes(std::string_view probeObject) {
  std::string out;
  // The comma goes in only once there is text before it: "a", "b" gives "a,b".
  for (const std::string& e : Get<engine::EventProbe>(probeObject).received()) out += (out.empty() ? "" : ",") + e;
  return out;
}

void InteractionScene::Press(engine::Vec2 screen, int finger) {
  scene->input().FingerDown(finger, screen);
  Frame();
}

void InteractionScene::MoveTo(engine::Vec2 screen, int finger) {
  scene->input().FingerMove(finger, screen);
  Frame();
}

void InteractionScene::Release(int finger) {
  scene->input().FingerUp(finger);
  Frame();
}

engine::Vec2 InteractionScene::ScreenCentre(std::string_view name) {
  engine::Vec2 c[4];
  engine::ScreenCorners(Object(name), c);
  // The corners' mean is the middle even when the rectangle is rotated: (0,0), (0,10), (20,10),
  // (20,0) give (10,5).
  return (c[0] + c[1] + c[2] + c[3]) * 0.25f;
}

// The children go in verbatim, so several objects need commas between them.
std::string OnCanvas(std::string_view children) {
  return std::string(R"({ "name": "Fixture", "rect": [1080, 1920], "components": [ { "type": "Canvas" } ], "children": [ )") +
         std::string(children) + " ] }";
}

}  // namespace interaction_test
