// Level 55: three women at a dinner table; one is an alien. Switch off the light and she glows
// green. Only then do the answers count.
#pragma once

#include "levels/level_shapes.h"
#include "platform/engine/field_types.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level55 : public EvidenceFlagLevel {
 public:
  engine::ObjectRef darkScreen;  // the darkness over the room, hidden at load
  engine::ObjectRef womanImage;  // the alien woman's image widget
  engine::Sprite alienSprite;

  Level55() : EvidenceFlagLevel(/*bounce=*/false) {}
  // Bound to the light switch; it works once.
  void ClickLightButton();
};

void RegisterLevel55(engine::Registry& r);

}  // namespace lateral
