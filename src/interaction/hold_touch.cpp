/*
 * Registers isTouched by name; the pointer handlers are inline in the class.
 */
#include "interaction/hold_touch.h"

#include "platform/engine/registry.h"

namespace lateral {

void RegisterHoldTouch(engine::Registry& r) {
  r.Class<HoldTouch>("HoldTouch").Field("isTouched", &HoldTouch::isTouched);
}

}  // namespace lateral
