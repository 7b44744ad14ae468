// Press and hold: isTouched is true while a finger is pressed on the object. Levels poll it.
#pragma once

#include "platform/engine/component.h"

namespace engine {
class Registry;
}

namespace lateral {

class HoldTouch : public engine::Component {
 public:
  bool isTouched = false;

  uint32_t pointerEvents() const override { return engine::kPointerDown | engine::kPointerUp; }
  void OnPointerDown(const engine::PointerEventData&) override { isTouched = true; }
  void OnPointerUp(const engine::PointerEventData&) override { isTouched = false; }
};

void RegisterHoldTouch(engine::Registry& r);

}  // namespace lateral
