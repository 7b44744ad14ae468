/*
 * Records the events an object receives as a list of names that can be read back as text or
 * searched. With followDrag set, the drag handlers also move the object with the finger.
 */
#include "platform/engine/event_probe.h"

#include <algorithm>

#include "platform/engine/draw_list.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace engine {

std::string EventProbe::Summary() const {
  std::string out;
  std::string last;
  for (const std::string& e : received_) {
    // Only neighbouring drags fold: down, begin-drag, drag, drag, up reads
    // "down,begin-drag,drag,up".
    if (e == "drag" && last == "drag") continue;
    if (!out.empty()) out += ',';
    out += e;
    last = e;
  }
  return out;
}

bool EventProbe::Has(const std::string& event) const {
  // Stays share one counter, so every name ending in "-stay" gets the same answer.
  if (event.ends_with("-stay")) return stayCount_ > 0;
  return std::find(received_.begin(), received_.end(), event) != received_.end();
}

// held_ stays as it is, so a finger still down keeps reading as held.
void EventProbe::Clear() {
  received_.clear();
  stayCount_ = 0;
}

void EventProbe::OnPointerDown(const PointerEventData&) {
  received_.push_back("down");
  held_ = true;
}

void EventProbe::OnPointerUp(const PointerEventData&) {
  received_.push_back("up");
  held_ = false;
}

void EventProbe::OnBeginDrag(const PointerEventData& data) {
  received_.push_back("begin-drag");
  // Without this offset the object's origin would jump to the finger on the first drag.
  if (followDrag) grabOffset_ = transform()->position() - ScreenToWorld(*gameObject(), data.position);
}

void EventProbe::OnDrag(const PointerEventData& data) {
  received_.push_back("drag");
  if (!followDrag) return;
  Vec3 to = ScreenToWorld(*gameObject(), data.position) + grabOffset_;
  // Dragging moves the object in x and y only; its depth is kept.
  to.z = transform()->position().z;
  transform()->SetPosition(to);
}

void RegisterEventProbe(Registry& r) {
  r.Class<EventProbe>("EventProbe").Field("followDrag", &EventProbe::followDrag).Operation("Clear", &EventProbe::Clear)
      .Operation("Note", &EventProbe::Note);
}

}  // namespace engine
