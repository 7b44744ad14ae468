// Level 60: five insects on the wall, and only one of them is a real bug. Hold the wall long
// enough and they all gather under the finger; after 2.5 s the impostor shows its true face and
// can be squashed. The answers count only after that.
#pragma once

#include <array>

#include "levels/level_shapes.h"
#include "platform/engine/field_types.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level60 : public EvidenceFlagLevel {
 public:
  static constexpr double kFollowAfter = 0.3;
  static constexpr double kRevealAfter = 2.5;
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr double kEndDelay = 0.7;

  engine::ObjectRef holdingArea;  // carries the HoldTouch
  engine::ObjectRef bug1Object, bug2Object, bug3Object, bug4Object, bug5Object;  // child 0: the picture
  engine::ObjectRef targetBugImage;
  engine::Sprite bugSprite;
  engine::ObjectRef deadBugObject;

  Level60() : EvidenceFlagLevel(/*bounce=*/false) {}
  void Update() override;
  void ClickTrueBug();

 protected:
  void OnLevelStart() override;
  void Solve(engine::GameObject* rightButton) override { StartEndSequence(rightButton, kEndDelay); }

 private:
  std::array<engine::ObjectRef, 5> Bugs() const;
  void MoveBugsTo(const std::array<engine::Vec3, 5>& targets);
  engine::Vec3 _startBug1Pos, _startBug2Pos, _startBug3Pos, _startBug4Pos, _startBug5Pos;
  double _timer = 0;
};

void RegisterLevel60(engine::Registry& r);

}  // namespace lateral
