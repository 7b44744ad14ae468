// Exported for the page:
//   _lateral_debug_state()     JSON: started, state, level, reached, lamps, frames, frame cost (ms,
//                              mean and worst of the last frames), errors reported, safe area,
//                              acceleration, orientation, whether the game believes it is online
//   _lateral_debug_point(name) JSON {x, y, active}: the centre of an object on the page in CSS
//                              pixels (the point a scenario's `tap NAME` uses), "" when there is none
//   _lateral_debug_name()      a buffer of kNameSize bytes to write the name in (UTF-8, ending in 0)
// The two queries return a pointer to text that stays valid until the next call.
#include "app/web_debug_hooks.h"

#include <cstring>
#include <string>

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include "app/game_host.h"
#include "core/game_manager.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/scene.h"
#include "platform/web/page_loop.h"

namespace {

constexpr int kNameSize = 256;

GameHost* host = nullptr;
const web::PageLoop* loop = nullptr;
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

// As a scenario's object lookup: under the level object first, then anywhere in the scene.
engine::GameObject* FindObject(const std::string& name) {
  if (engine::GameObject* level = host->levelRoot()) {
    if (level->name() == name) return level;
    if (engine::GameObject* found = level->Find(name)) return found;
  }
  return host->scene().Find(name);
}

}  // namespace

void SetWebDebugTarget(GameHost* h, const web::PageLoop* l) {
  host = h;
  loop = l;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE char* lateral_debug_name() { return nameBuffer; }

EMSCRIPTEN_KEEPALIVE const char* lateral_debug_state() {
  nlohmann::json j;
  j["started"] = host != nullptr && loop != nullptr;
  if (host && loop) {
    const lateral::GameManager* gm = lateral::GameManager::Instance;
    j["state"] = StateName(lateral::GameManager::gameState);
    j["level"] = gm ? gm->CurrentActiveLevel : 0;
    j["reached"] = gm ? gm->LastActiveLevel : 0;
    j["lamps"] = lateral::GameManager::GetLampCounter();
    j["frames"] = loop->frames();
    j["meanFrameMs"] = loop->meanFrameMs();
    j["worstFrameMs"] = loop->worstFrameMs();
    j["errors"] = host->reportedErrors();
    const web::SafeAreaInsets& s = loop->safeArea();
    j["safeArea"] = {s.top, s.right, s.bottom, s.left};
    const engine::Vec3 a = host->scene().input().acceleration();
    j["acceleration"] = {a.x, a.y, a.z};
    j["orientation"] = static_cast<int>(host->scene().input().deviceOrientation());
    j["online"] = host->services().reachability->IsReachable();
  }
  answer = j.dump();
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* lateral_debug_point(const char* name) {
  answer.clear();
  if (!host || !loop || !name || std::memchr(name, 0, kNameSize) == nullptr) return answer.c_str();
  engine::GameObject* object = FindObject(name);
  if (!object) return answer.c_str();
  engine::Vec2 corners[4];
  engine::ScreenCorners(*object, corners);
  const engine::Vec2 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
  const engine::Vec2 page = loop->letterbox().ToOutput(centre);
  answer = nlohmann::json{{"x", page.x}, {"y", page.y}, {"active", object->activeInHierarchy()}}.dump();
  return answer.c_str();
}

}  // extern "C"
