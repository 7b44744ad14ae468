// Level 72: the painting on the wall hangs badly crooked and no finger can reach the nail. Tilting
// the phone turns the painting with it; a steep tilt to the left (x at -0.9 g or less) hangs it
// straight and the level finishes by itself.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level72 : public LevelScript {
 public:
  static constexpr float kTurnFrom = -0.2f;      // g: below this the container follows the tilt
  static constexpr float kSolvedAt = -0.9f;      // g: at or below this the level is solved
  static constexpr float kDegreesPerG = 45;
  static constexpr double kEndDelay = 0.5;

  engine::ObjectRef container;  // turns with the tilt

  void Update() override;
  bool evidenceFound() const { return _evidenceFound; }

 private:
  bool _evidenceFound = false;
};

void RegisterLevel72(engine::Registry& r);

}  // namespace lateral
