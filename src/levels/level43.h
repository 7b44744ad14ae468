// Level 43: a wall of televisions, all blaring. The remote controls can be dragged about, but
// pointing one at a screen (touching anything while it moves) only earns a cross: the one power
// button of the wall switches them all off, and the level finishes by itself.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/field_types.h"
#include "platform/engine/widgets.h"

namespace lateral {

class Level43 : public LevelScript {
 public:
  static constexpr double kTickDelay = 1.0;  // the screens stay dark this long before the tick

  engine::Ref<engine::Image> mainBG;  // the wall, televisions on
  engine::Sprite closeTVs;            // the wall, televisions off

  void DraggableOnDrag(engine::GameObject* go);
  void ClickButton();
};

void RegisterLevel43(engine::Registry& r);

}  // namespace lateral
