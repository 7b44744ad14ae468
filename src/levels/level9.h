// Level 9: a lonely man with a bouquet waits for a date. Girls are dragged in front of him: the
// first two are turned down (back to their places with a question mark and a cross, and they stay
// there), the third makes him happy. Tapping a girl instead of dragging her opens the evidence panel.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/field_types.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level9 : public LevelScript {
 public:
  static constexpr int kGirlsToWin = 3;

  engine::ObjectRef manTransform;  // carries a CollidableObject (the drop target) and an image
  engine::Sprite manHappySprite;
  engine::ObjectRef happyGameObject, happyGameObject2, happyGameObject3;  // at scale 0 in the template
  engine::ObjectRef questionMark;                                          // at scale 0 in the template

  // A girl's drag begins (FunctionOnBeginDrag).
  void GetGirlStartPos(engine::GameObject* girl);
  // A girl is let go (FunctionOnPointerUp).
  void IsGirlFrontOfTheMan(engine::GameObject* girl);
  // A girl is tapped without dragging (FunctionOnClick).
  void ClickedGirl();

  int girlsDropped() const { return _girlDraggedCounter; }

 private:
  void TurnDown(engine::GameObject* girl);
  void FallInLove(engine::GameObject* girl);
  engine::Sequence HappyEnding();

  engine::Vec3 _girlStartPos;
  int _girlDraggedCounter = 0;
};

void RegisterLevel9(engine::Registry& r);

}  // namespace lateral
