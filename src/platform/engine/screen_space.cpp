// Where objects are on screen: through an overlay canvas world units are screen pixels; everything
// else is seen through the scene camera.
#include <algorithm>

#include "platform/engine/draw_list.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/widgets.h"

namespace engine {

namespace {
// Walks from the object itself up through its parents, so the nearest canvas wins over one further
// up. Null when there is none, which IsOverlay treats as not overlay, so the scene camera is used.
const Canvas* CanvasOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (const Canvas* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}
bool IsOverlay(const GameObject& object) {
  const Canvas* c = CanvasOf(object);
  return c && c->renderMode == RenderMode::ScreenSpaceOverlay;
}
}  // namespace

Vec2 WorldToScreen(const GameObject& object, Vec3 world) {
  if (IsOverlay(object)) return world.xy();
  return object.scene().camera().WorldToScreenPoint(world).xy();
}

Vec3 ScreenToWorld(const GameObject& object, Vec2 screen) {
  if (IsOverlay(object)) return {screen.x, screen.y, 0};
  Vec3 w = object.scene().camera().ScreenToWorldPoint({screen.x, screen.y, 0});
  // The conversion's own depth is dropped, so both branches return a point on the z = 0 plane.
  w.z = 0;
  return w;
}

void ScreenCorners(const GameObject& object, Vec2 out[4]) {
  const Transform* t = object.transform();
  // Without a rectangle there are no corners to measure: all four outputs become the object's
  // position, a box of zero size.
  if (!t->hasRect()) {
    const Vec2 p = WorldToScreen(object, t->position());
    for (int i = 0; i < 4; ++i) out[i] = p;
    return;
  }
  Vec3 world[4];
  t->GetWorldCorners(world);
  const bool overlay = IsOverlay(object);
  const Camera& cam = object.scene().camera();
  for (int i = 0; i < 4; ++i) out[i] = overlay ? world[i].xy() : cam.WorldToScreenPoint(world[i]).xy();
}

void CollectDrawOrder(const Scene& scene, std::vector<GameObject*>& out) {
  out.clear();
  std::vector<GameObject*> roots;
  for (GameObject* r : scene.roots())
    if (r->activeSelf()) roots.push_back(r);
  auto order = [](const GameObject* o) {
    const Canvas* c = o->GetComponent<Canvas>();
    return c ? c->sortingOrder : 0;
  };
  // Only roots are sorted, and the sort must be stable so that equal orders keep their scene
  // order: roots A (1), B (0), C (0) come out as B, C, A.
  std::stable_sort(roots.begin(), roots.end(), [&](GameObject* a, GameObject* b) { return order(a) < order(b); });
  // The stack pops from its end, so roots and children are pushed in reverse to come out first to
  // last. An inactive object is not pushed, which leaves out its whole subtree.
  std::vector<GameObject*> stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    out.push_back(o);
    const auto& kids = o->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if ((*it)->activeSelf()) stack.push_back(*it);
  }
}

}  // namespace engine
