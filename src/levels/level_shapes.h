// Shapes that several levels share beyond the level contract itself.
#pragma once

#include <initializer_list>

#include "levels/level_script.h"
#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"

namespace engine {
class GameObject;
class Registry;
}  // namespace engine

namespace lateral {

// Drop on a target: true when the target's contact component (CollidableObject, or
// CollidableObject3D) last reported `dragged` in contact. Called when the player lets go of
// `dragged`; a target without a contact component, or an absent object, is never dropped on.
bool IsDroppedOn(const engine::GameObject* target, const engine::GameObject* dragged);

// The other way round: true when `object`'s own contact component last reported `other` in contact
// (a dragged object that carries the contact component itself). A switched-off contact component
// touches nothing: it gets no more contact reports, so what it last saw is stale.
bool IsTouching(const engine::GameObject* object, const engine::GameObject* other);

// What `object`'s own contact component touches now (the object it last reported in contact), or
// null: no contact, no contact component, a switched-off one, or an absent object.
engine::GameObject* ContactOf(const engine::GameObject* object);

// The shake check of the shaking levels: moves `lowPassValue` (a running average of the device
// acceleration) `filterFactor` of the way towards `acceleration`, and tells whether the change
// from that average, squared, reaches `threshold` (in g squared).
bool IsShake(engine::Vec3& lowPassValue, engine::Vec3 acceleration, float filterFactor, float threshold);

// A finger is on the object's press-and-hold area now (false without one, or for an absent object).
bool IsHeld(const engine::ObjectRef& area);

// Shows (true) or hides each object; absent ones are skipped.
void SetShown(std::initializer_list<engine::ObjectRef> objects, bool shown);

// One piece of evidence, found by the level's own handler (a drag, usually), gates the answers:
// before it, both answers open the evidence panel. Once found, the right answer runs Solve (by
// default the end sequence: 0.1 s, tick on the button) and a wrong one shows the cross. With
// `bounce` the pressed button then bounces (not once the level is finished).
class EvidenceFlagLevel : public LevelScript {
 public:
  void RightAnswer(engine::GameObject* rightButton);
  void WrongAnswer(engine::GameObject* wrongButton);
  bool evidenceFound() const { return _evidenceFound; }

 protected:
  explicit EvidenceFlagLevel(bool bounce) : _bounce(bounce) {}
  virtual void Solve(engine::GameObject* rightButton) { StartEndSequence(rightButton, 0.1); }
  bool _evidenceFound = false;

 private:
  void Bounce(engine::GameObject* button);
  bool _bounce;
};

// Registers the shared level bases above (after RegisterLevelScript, before the levels).
void RegisterLevelShapes(engine::Registry& r);

}  // namespace lateral
