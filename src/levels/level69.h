// Level 69: a ship in a strait, an island in the way, and "sail to the other side of the
// screen". Arrow buttons steer the ship; past the right edge the water slides away under it.
// Touching the island sends the ship back to its start with a cross.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level69 : public LevelScript {
 public:
  static constexpr float kRightInset = 150;  // the right bound lies this far inside the right edge

  engine::ObjectRef shipObject;     // Rigidbody + BoxCollider (+ CollidableObject3D)
  engine::ObjectRef shipRigidbody;  // the object carrying the ship's Rigidbody
  engine::ObjectRef waterArea;      // slides sideways
  engine::ObjectRef arrow1, arrow2, arrow3, arrow4;
  float speed = 3;  // world units per second

  float rightBound = 0;
  float leftBound = 0;
  bool isSlidedLeft = false;
  bool isSlidedRight = false;

  void Update() override;
  void UpButtonPress() { if (_isCanMove) _isPressingUp = true; }
  void DownButtonPress() { if (_isCanMove) _isPressingDown = true; }
  void RightButtonPress() { if (_isCanMove) _isPressingRight = true; }
  void LeftButtonPress() { if (_isCanMove) _isPressingLeft = true; }
  void UpButtonUp() { _isPressingUp = false; }
  void DownButtonUp() { _isPressingDown = false; }
  void RightButtonUp() { _isPressingRight = false; }
  void LeftButtonUp() { _isPressingLeft = false; }
  void CollisionEnterIsland();
  void StopMovementControl();  // the slide to the right begins: the ship is frozen

  bool canMove() const { return _isCanMove; }

 protected:
  void OnLevelStart() override;

 private:
  void SetVelocity(float x, float y);

  bool _isPressingUp = false, _isPressingDown = false, _isPressingLeft = false, _isPressingRight = false;
  bool _isLevelFinished = false;
  bool _isEvidenceFound = false;
  bool _isCanMove = true;
};

void RegisterLevel69(engine::Registry& r);

}  // namespace lateral
