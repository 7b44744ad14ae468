// Turns finger events into pointer events on objects, as a game engine's event system does.
//
// The touched object is the topmost (last drawn) active object under the finger whose Graphic has
// raycastTarget set and is not under a CanvasGroup that blocks raycasts off. Each event goes to the
// first object from there up the hierarchy that has a component wanting it.
//
// Frame by frame, for one finger:
//   finger down   Enter (to the entered objects), PointerDown to the press target (the first
//                 PointerDown handler up the hierarchy, else the first Click handler), the drag
//                 target is found (first BeginDrag/Drag handler up the hierarchy)
//   finger moves  once it is kDragThreshold from where it went down: BeginDrag to the drag target,
//                 then Drag on this and every later move. A drag is never also a click. If the
//                 press target is not the drag target, it gets PointerUp at drag begin.
//   finger up     PointerUp to the press target; Click if the press target is the click handler
//                 of the object under the finger now; Drop to the object under the finger; EndDrag
//                 to the drag target if dragging; Exit to the entered objects.
// Release comes before the end of a drag: a component can tell a tap from a drag in PointerUp.
#pragma once

#include <map>
#include <vector>

#include "platform/engine/events.h"
#include "platform/engine/input.h"
#include "platform/engine/object_ref.h"

namespace engine {

class Scene;

class EventSystem {
 public:
  static constexpr float kDragThreshold = 10;  // reference pixels

  explicit EventSystem(Scene& scene) : scene_(scene) {}
  void Process(const std::vector<RawFingerEvent>& events);
  // The topmost object that catches touches at a screen point, or null.
  GameObject* Raycast(Vec2 screen) const;
  // Lets go of every finger (used when a level is replaced under a held finger).
  void CancelAll();

 private:
  struct PointerState {
    PointerEventData data;
    ObjectRef press, drag, entered;
    std::vector<ObjectRef> hovered;  // objects that got Enter
    bool eligibleForClick = false;
  };
  void Down(int finger, Vec2 pos);
  void Move(int finger, Vec2 pos);
  void Up(int finger);
  Scene& scene_;
  std::map<int, PointerState> pointers_;
};

// First object from `start` up the hierarchy with an active component wanting `event`.
GameObject* FindEventHandler(GameObject* start, uint32_t event);
// Sends `event` to every active component of `target` that wants it.
void ExecuteEvent(GameObject* target, uint32_t event, const PointerEventData& data);

}  // namespace engine
