// Level 24: the car will not go: its driver has fallen asleep at the wheel. The car can be dragged
// along the road (y 0, x -800 to 300) but goes nowhere; each tap on the girl shakes her, and the
// tap that brings howManyTick to 0 wakes her: the sleep marker goes, she looks awake, the horn
// sounds and 2 s later the car drives off to x 1500. The level ends by itself.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/field_types.h"
#include "platform/engine/object_ref.h"

namespace engine {
class Image;
}

namespace lateral {

class Level24 : public LevelScript {
 public:
  static constexpr float kRoadFromX = -800, kRoadToX = 300;  // where the car may be dragged
  static constexpr float kDriveOffX = 1500;
  static constexpr float kDriveOffDelay = 2, kDriveOffSeconds = 1;
  static constexpr float kShakeSeconds = 0.2f, kShakeStrength = 50;
  static constexpr double kEndDelay = 1;

  engine::ObjectRef draggableArea;          // the car, with a DraggableObject
  engine::Ref<engine::Image> sleepingGirl;  // her picture; its parent is what shakes
  engine::Sprite wakeUpGirl;                // her picture once awake
  engine::ObjectRef sleepingSprite;         // the sleep marker, shown at load
  int howManyTick = 5;                      // taps still needed to wake her

  // A tap on the girl.
  void ClickSleepingGirl();
  // Every drag move of the car: it stays on the road.
  void DraggableAreaClampY();

 private:
  void ShakeGirl();
  void WakeUp();
};

void RegisterLevel24(engine::Registry& r);

}  // namespace lateral
