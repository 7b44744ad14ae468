/*
 * Registers the tap target's callback list and its on/off flag by name; the tap handling is inline
 * in the class.
 */
#include "interaction/clickable_object.h"

#include "platform/engine/registry.h"

namespace lateral {

void RegisterClickableObject(engine::Registry& r) {
  r.Class<ClickableObject>("ClickableObject")
      .Field("FunctionOnClick", &ClickableObject::FunctionOnClick)
      .Field("isClickable", &ClickableObject::isClickable);
}

}  // namespace lateral
