// Level 47: two kids on the sofa, bored by the television. Tapping the set brings a pale girl onto
// its screen; pulling her at least 100 units out of it (from where she appears) scares the kids,
// leaves the screen empty and ends the level by itself. No answer buttons, no wrong tries.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/field_types.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/sequence.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace lateral {

class Level47 : public LevelScript {
 public:
  static constexpr engine::Vec2 kGirlAppears{299, -84};
  static constexpr float kOutOfScreen = 100;

  engine::Ref<engine::Image> tvObject;    // its picture catches the tap until it is used
  engine::Ref<engine::Image> kidsObject;
  engine::Sprite kidsScaredSprite;
  engine::Sprite tvSamaraSprite;
  engine::Sprite tvEmptySprite;
  engine::ObjectRef draggableObject;      // child 0: what shows once she is out

  void Start() override;
  void ClickTV();
  void DraggableOnDrag(engine::GameObject* go);
  bool evidenceFound() const { return _evidenceFound; }

 private:
  engine::Sequence EndAfterTheScare();
  engine::Ref<engine::Canvas> mainCanvas;
  bool _evidenceFound = false;
};

void RegisterLevel47(engine::Registry& r);

}  // namespace lateral
