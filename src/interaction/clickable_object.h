// A tap target: a tap on the object calls FunctionOnClick while isClickable.
//
// A tap is a press and a release on the same object, as the event system reports it (Click at the
// release). Releasing somewhere else, or a drag taken over by a drag handler, is no tap.
#pragma once

#include "platform/engine/callback_list.h"
#include "platform/engine/component.h"

namespace engine {
class Registry;
}

namespace lateral {

class ClickableObject : public engine::Component {
 public:
  engine::CallbackList FunctionOnClick;
  bool isClickable = true;  // levels switch it off after use

  uint32_t pointerEvents() const override { return engine::kPointerClick; }
  void OnPointerClick(const engine::PointerEventData&) override {
    if (isClickable) FunctionOnClick.Invoke();
  }
};

void RegisterClickableObject(engine::Registry& r);

}  // namespace lateral
