/*
 * Checks both holding areas every frame and, the first time both are held together, swaps the
 * backgrounds and starts the ending.
 */
#include "levels/level61.h"

#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace lateral {

void Level61::Update() {
  if (_evidenceFound || !IsHeld(holdingArea1) || !IsHeld(holdingArea2)) return;
  // Later frames with both keys still held stop at this flag instead of starting the ending again.
  _evidenceFound = true;
  SetShown({bGObject1}, false);
  SetShown({bGObject2}, true);
  StartEndSequence(gameObject(), 0.7);
}

void RegisterLevel61(engine::Registry& r) {
  r.Class<Level61>("Level61")
      .Base<LevelScript>()
      .Field("holdingArea1", &Level61::holdingArea1)
      .Field("holdingArea2", &Level61::holdingArea2)
      .Field("bGObject1", &Level61::bGObject1)
      .Field("bGObject2", &Level61::bGObject2);
}

}  // namespace lateral
