// Level 54: a woman in her bedroom hears something in the wardrobe. Drop the hammer on the
// wardrobe: two blows crack it open, she turns round and screams at what is inside, and the
// level finishes by itself. The curtain opens on a tap but leads nowhere.
#pragma once

#include <functional>

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level54 : public LevelScript {
 public:
  static constexpr float kBlowSeconds = 0.8f;

  engine::ObjectRef draggableObject;  // the hammer: drag and contact components, image widget
  engine::ObjectRef colliderObject;   // the wardrobe's contact object
  engine::ObjectRef curtainCloseObject, curtainOpenObject;
  engine::ObjectRef wardrobeNormal, wardrobeCracking, wardrobeCracked;
  engine::ObjectRef womanObject;

  void ClickedCurtain();
  // Drag-move event of the hammer: it leaves whatever holds it for the level root.
  void DraggableOnDrag();
  // Drag-end event of the hammer: on the wardrobe, the blows begin; anywhere else it just lies there.
  void DraggableOnPointerUp();

 private:
  void Blow(std::function<void()> then);
  void SecondBlow();
  void WardrobeBroken();
};

void RegisterLevel54(engine::Registry& r);

}  // namespace lateral
