// Level 16: the thunder hero against the green giant. Tapping the scene starts the fight; without
// thunder the hero loses, and after 2.2 s the fighters stand ready again. Dragged onto the spot
// above the hero, the storm cloud strikes his hammer with lightning; the next fight is won.
//
// The fight, frame by frame (waits in real time):
//   tap       punch sound, the lightning bolt goes, the cloud stops catching touches
//   0 s       the giant lunges; the hero strikes (charged) or swings weakly (not charged)
//   0.6 s     charged: the giant is down, the hero stands. Not: the hero is down (a cross on him)
//   2.2 s     charged: the end sequence. Not: the start frames again, the cloud can be dragged
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/sequence.h"

namespace lateral {

class Level16 : public LevelScript {
 public:
  static constexpr double kClashSeconds = 0.6;   // the first blow
  static constexpr double kResultSeconds = 1.6;  // the result stays this long

  // The fight's pictures, each its own object; the two start frames are shown at load.
  engine::ObjectRef hulkStartFrame, thorStartFrame;
  engine::ObjectRef coHulkFightFrame2;
  engine::ObjectRef failHulkFightFrame3, failThorFightFrame2, failThorFightFrame3;
  engine::ObjectRef successHulkFightFrame3, successThorFightFrame2, successThorFightFrame3;
  engine::ObjectRef lightningObject;  // hidden at load
  engine::ObjectRef draggableCloud;   // DraggableObject + Image
  engine::ObjectRef collidableCloud;  // CollidableObject: the spot above the hero

  void CloudContactPointerUp();       // the cloud was let go of
  void ClickedScreenForStartFight();  // a tap on the scene

  bool isCharged() const { return _isCloudContacted; }
  bool isFighting() const { return _fighting; }

 private:
  engine::Sequence LevelFight();
  void SetCloudCatchesTouches(bool catches);

  bool _isCloudContacted = false;
  bool _fighting = false;
};

void RegisterLevel16(engine::Registry& r);

}  // namespace lateral
