// What pointer and contact events carry to components.
#pragma once

#include <cstdint>

#include "platform/engine/math.h"

namespace engine {

class GameObject;

// Bit mask of the pointer events a component wants. An event goes to the first object up the
// hierarchy from the touched object that has a component wanting it (as in common engines).
enum PointerEventBits : uint32_t {
  kPointerDown = 1u << 0,
  kPointerUp = 1u << 1,
  kPointerClick = 1u << 2,
  kPointerEnter = 1u << 3,
  kPointerExit = 1u << 4,
  kBeginDrag = 1u << 5,
  kDrag = 1u << 6,
  kEndDrag = 1u << 7,
  kDrop = 1u << 8,
};

struct PointerEventData {
  int pointerId = 0;         // finger id
  Vec2 position;             // screen position, reference units (origin bottom-left, y up)
  Vec2 delta;                // movement since the last event of this pointer
  Vec2 pressPosition;        // where the finger went down
  GameObject* pointerPress = nullptr;  // object that received the press
  GameObject* pointerDrag = nullptr;   // object that receives drag events
  bool dragging = false;
};

// A contact between two colliders, as seen from one side. Reported after each physics step.
struct Contact {
  GameObject* other = nullptr;  // the object on the other side
};

}  // namespace engine
