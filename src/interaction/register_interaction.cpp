/*
 * Passes one registry to the register function of each interaction family in turn, so a caller
 * needs a single call for all of them. A new family needs both its include and its call added here
 * to join in.
 */
#include "interaction/register_interaction.h"

#include "interaction/choice_controller.h"
#include "interaction/clickable_object.h"
#include "interaction/collidable_object.h"
#include "interaction/draggable_object.h"
#include "interaction/dynamic_pinchable_object.h"
#include "interaction/hold_touch.h"
#include "interaction/rope.h"
#include "interaction/scene_helpers.h"
#include "platform/engine/registry.h"

namespace lateral {

void RegisterInteractionTypes(engine::Registry& registry) {
  RegisterClickableObject(registry);
  RegisterDraggableObject(registry);
  RegisterHoldTouch(registry);
  RegisterCollidableObjects(registry);
  RegisterChoiceController(registry);
  RegisterDynamicPinchableObject(registry);
  RegisterSceneHelpers(registry);
  RegisterRopes(registry);
}

}  // namespace lateral
