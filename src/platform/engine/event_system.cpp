/*
 * Keeps one state per finger, from press to release, and turns raw down, move and up events into
 * calls on components. A raycast finds the touched object, a walk up its parents finds who handles
 * an event, and ExecuteEvent delivers it. The press and drag targets are chosen once, on down, and
 * remembered, while the hovered chain is worked out again on each move. Handlers may destroy or
 * disable objects, so targets are held as references and read again before use.
 */
#include "platform/engine/event_system.h"

#include <algorithm>

#include "platform/engine/draw_list.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/widgets.h"

namespace engine {

namespace {

bool InsideQuad(const Vec2 q[4], Vec2 p) {
  // Convex quad (any winding): the point is on the same side of all four edges.
  int sign = 0;
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = q[i], b = q[(i + 1) % 4];
    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    // Zero means the point lies on this edge's line, which decides nothing. A point on the border
    // therefore still counts as inside through the other edges.
    if (cross == 0) continue;
    const int s = cross > 0 ? 1 : -1;
    if (sign == 0) sign = s;
    else if (s != sign) return false;
  }
  // No sign at all means that the quad has collapsed around the point, which is a miss.
  return sign != 0;
}

// Needs at least one active raycast-target Graphic on the object itself; then a single active
// group with blocksRaycasts off, here or on any ancestor, vetoes it.
bool CatchesTouches(const GameObject& o) {
  bool catches = false;
  for (auto& c : o.components())
    if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget && g->isActiveAndEnabled()) catches = true;
  if (!catches) return false;
  for (const GameObject* p = &o; p; p = p->parent())
    if (auto* group = p->GetComponent<CanvasGroup>(); group && group->isActiveAndEnabled() && !group->blocksRaycasts)
      return false;
  return true;
}

// event may combine several bits; wanting one of them is enough.
bool Wants(const GameObject& o, uint32_t event) {
  for (auto& c : o.components())
    if ((c->pointerEvents() & event) && c->isActiveAndEnabled()) return true;
  return false;
}

}  // namespace

// Inactive or dying objects are passed over and the search goes on with their parents. A null
// start gives null.
GameObject* FindEventHandler(GameObject* start, uint32_t event) {
  for (GameObject* o = start; o; o = o->parent())
    if (o->activeInHierarchy() && !o->isDestroying() && Wants(*o, event)) return o;
  return nullptr;
}

void ExecuteEvent(GameObject* target, uint32_t event, const PointerEventData& data) {
  if (!target || target->isDestroying() || !target->activeInHierarchy()) return;
  // The handlers are gathered before the first one runs, because a handler may change the
  // component list. Each is checked again just before its call, since an earlier one may have
  // removed or disabled it.
  std::vector<Ref<Component>> handlers;
  for (auto& c : target->components())
    if (c->pointerEvents() & event) handlers.emplace_back(c.get());
  for (auto& r : handlers) {
    Component* c = r.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    // Expects a single event bit: a combined mask matches no case and calls nothing.
    switch (event) {
      case kPointerDown: c->OnPointerDown(data); break;
      case kPointerUp: c->OnPointerUp(data); break;
      case kPointerClick: c->OnPointerClick(data); break;
      case kPointerEnter: c->OnPointerEnter(data); break;
      case kPointerExit: c->OnPointerExit(data); break;
      case kBeginDrag: c->OnBeginDrag(data); break;
      case kDrag: c->OnDrag(data); break;
      case kEndDrag: c->OnEndDrag(data); break;
      case kDrop: c->OnDrop(data); break;
      default: break;
    }
  }
}

GameObject* EventSystem::Raycast(Vec2 screen) const {
  static thread_local std::vector<GameObject*> order;
  CollectDrawOrder(scene_, order);
  // Walks the drawing order backwards, so the first hit is the object drawn on top.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject* o = *it;
    if (o->isDestroying() || !o->transform()->hasRect() || !CatchesTouches(*o)) continue;
    Vec2 q[4];
    ScreenCorners(*o, q);
    if (InsideQuad(q, screen)) return o;
  }
  return nullptr;
}

namespace {
// The object and its ancestors, innermost first: they all take part in enter and exit.
std::vector<ObjectRef> Chain(GameObject* hit) {
  std::vector<ObjectRef> chain;
  for (GameObject* o = hit; o; o = o->parent()) chain.emplace_back(o);
  return chain;
}
bool Contains(const std::vector<ObjectRef>& list, const ObjectRef& r) {
  return std::find(list.begin(), list.end(), r) != list.end();
}
}  // namespace

void EventSystem::Process(const std::vector<RawFingerEvent>& events) {
  for (const RawFingerEvent& e : events) {
    switch (e.kind) {
      case RawFingerEvent::Kind::Down: Down(e.finger, e.position); break;
      case RawFingerEvent::Kind::Move: Move(e.finger, e.position); break;
      case RawFingerEvent::Kind::Up: Up(e.finger); break;
    }
  }
}

void EventSystem::Down(int finger, Vec2 pos) {
  if (pointers_.count(finger)) Up(finger);  // a lost release: finish the old press first
  PointerState& s = pointers_[finger];
  s.data = {};
  s.data.pointerId = finger;
  s.data.position = pos;
  s.data.pressPosition = pos;

  GameObject* hit = Raycast(pos);
  s.hovered = Chain(hit);
  for (auto& r : s.hovered) ExecuteEvent(r.get(), kPointerEnter, s.data);

  GameObject* press = FindEventHandler(hit, kPointerDown);
  // An object that only handles clicks still becomes the press target; the PointerDown sent below
  // then finds no handler on it and does nothing.
  if (!press) press = FindEventHandler(hit, kPointerClick);
  s.press = press;
  s.data.pointerPress = press;
  s.eligibleForClick = true;
  s.drag = FindEventHandler(hit, kDrag | kBeginDrag);
  s.data.pointerDrag = s.drag.get();
  ExecuteEvent(press, kPointerDown, s.data);
}

void EventSystem::Move(int finger, Vec2 pos) {
  auto it = pointers_.find(finger);
  if (it == pointers_.end()) return;
  PointerState& s = it->second;
  // Must come before position is overwritten, or delta would always be zero.
  s.data.delta = pos - s.data.position;
  s.data.position = pos;

  // Enter and exit follow the finger while it is down.
  std::vector<ObjectRef> now = Chain(Raycast(pos));
  // Only the differences between the old and new chains are told: moving between two children of
  // one panel sends the panel neither Exit nor Enter.
  for (auto& r : s.hovered)
    if (!Contains(now, r)) ExecuteEvent(r.get(), kPointerExit, s.data);
  for (auto& r : now)
    if (!Contains(s.hovered, r)) ExecuteEvent(r.get(), kPointerEnter, s.data);
  s.hovered = std::move(now);

  GameObject* drag = s.drag.get();
  // Measured from the press point, not the last move, so slow drift adds up: an offset of (6, 8)
  // is distance 10 and starts the drag.
  if (drag && !s.data.dragging && Vec2::Distance(pos, s.data.pressPosition) >= kDragThreshold) {
    s.data.dragging = true;
    s.eligibleForClick = false;  // a drag is never also a tap
    ExecuteEvent(drag, kBeginDrag, s.data);
  }
  // The drag target is read again because its BeginDrag handler may have destroyed it.
  if (s.data.dragging && (drag = s.drag.get())) {
    if (s.press.get() && !(s.press == s.drag)) {
      // The press target is not what drags: it is let go and will not be clicked.
      ExecuteEvent(s.press.get(), kPointerUp, s.data);
      s.eligibleForClick = false;
      s.press = nullptr;
      s.data.pointerPress = nullptr;
    }
    ExecuteEvent(drag, kDrag, s.data);
  }
}

void EventSystem::Up(int finger) {
  auto it = pointers_.find(finger);
  if (it == pointers_.end()) return;
  // The state is taken out of the map before any handler runs, so the finger already counts as
  // released if a handler calls back into this system.
  PointerState s = std::move(it->second);
  pointers_.erase(it);
  s.data.delta = {};

  // A release carries no position of its own, so the last known one is used.
  GameObject* hit = Raycast(s.data.position);
  if (GameObject* press = s.press.get()) {
    ExecuteEvent(press, kPointerUp, s.data);
    if (s.eligibleForClick && FindEventHandler(hit, kPointerClick) == press) ExecuteEvent(press, kPointerClick, s.data);
  }
  if (s.data.dragging) {
    // Drop goes out before EndDrag, so the receiver acts before the dragged object ends its drag.
    // If nothing handles it, the target is null and the call does nothing.
    ExecuteEvent(FindEventHandler(hit, kDrop), kDrop, s.data);
    ExecuteEvent(s.drag.get(), kEndDrag, s.data);
  }
  for (auto& r : s.hovered) ExecuteEvent(r.get(), kPointerExit, s.data);
}

// Sends the closing events so that nothing stays pressed, dragged or hovered, but neither Click
// nor Drop, as the gesture was not completed.
void EventSystem::CancelAll() {
  for (auto& [finger, s] : pointers_) {
    s.eligibleForClick = false;
    ExecuteEvent(s.press.get(), kPointerUp, s.data);
    if (s.data.dragging) ExecuteEvent(s.drag.get(), kEndDrag, s.data);
    for (auto& r : s.hovered) ExecuteEvent(r.get(), kPointerExit, s.data);
  }
  pointers_.clear();
}

}  // namespace engine
