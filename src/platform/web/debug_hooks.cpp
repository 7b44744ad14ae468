// Exported for the page:
//   _lateral_debug_state()     JSON: started, state, level, reached, lamps, frames, frame cost (ms,
//                              mean and worst of the last frames), errors reported, safe area
//   _lateral_debug_point(name) JSON {x, y, active}: the centre of an object on the page in CSS
//                              pixels (the point a scenario's `tap NAME` uses), "" when there is none
//   _lateral_debug_name()      a buffer of kNameSize bytes to write the name in (UTF-8, ending in 0)
// Both queries return a pointer to text that stays valid until the next call.
#include "platform/web/debug_hooks.h"

#include <cstring>
#include <string>

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/scene.h"
#include "platform/web/web_app.h"

namespace web {
namespace {

constexpr int kNameSize = 256;

WebApp* target = nullptr;
std::string answer;
char nameBuffer[kNameSize];

const char* StateName(lateral::GameState s) {
  switch (s) {
    case lateral::GameState::StartScreen: return "StartScreen";
    case lateral::GameState::Playing: return "Playing";
    case lateral::GameState::Finish: return "Finish";
  }
  return "unknown";
}

engine::GameObject* FindObject(WebApp& app, const std::string& name) {
  if (engine::GameObject* level = app.host().levelRoot()) {
    if (level->name() == name) return level;
    if (engine::GameObject* found = level->Find(name)) return found;
  }
  return app.host().scene().Find(name);
}

}  // namespace

void SetDebugTarget(WebApp* app) { target = app; }

}  // namespace web

extern "C" {

EMSCRIPTEN_KEEPALIVE char* lateral_debug_name() { return web::nameBuffer; }

EMSCRIPTEN_KEEPALIVE const char* lateral_debug_state() {
  nlohmann::json j;
  j["started"] = web::target != nullptr;
  if (web::target) {
    const lateral::GameManager* gm = lateral::GameManager::Instance;
    j["state"] = web::StateName(lateral::GameManager::gameState);
    j["level"] = gm ? gm->CurrentActiveLevel : 0;
    j["reached"] = gm ? gm->LastActiveLevel : 0;
    j["lamps"] = lateral::GameManager::GetLampCounter();
    j["frames"] = web::target->frames();
    j["meanFrameMs"] = web::target->meanFrameMs();
    j["worstFrameMs"] = web::target->worstFrameMs();
    j["errors"] = web::target->host().reportedErrors();
    const web::SafeAreaInsets& s = web::target->safeArea();
    j["safeArea"] = {s.top, s.right, s.bottom, s.left};
    const engine::Vec3 a = web::target->host().scene().input().acceleration();
    j["acceleration"] = {a.x, a.y, a.z};
    j["orientation"] = static_cast<int>(web::target->host().scene().input().deviceOrientation());
  }
  web::answer = j.dump();
  return web::answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* lateral_debug_point(const char* name) {
  web::answer.clear();
  if (!web::target || !name || std::memchr(name, 0, web::kNameSize) == nullptr) return web::answer.c_str();
  engine::GameObject* object = web::FindObject(*web::target, name);
  if (!object) return web::answer.c_str();
  engine::Vec2 corners[4];
  engine::ScreenCorners(*object, corners);
  const engine::Vec2 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
  const engine::Vec2 page = web::target->letterbox().ToOutput(centre);
  web::answer = nlohmann::json{{"x", page.x}, {"y", page.y}, {"active", object->activeInHierarchy()}}.dump();
  return web::answer.c_str();
}

}  // extern "C"
