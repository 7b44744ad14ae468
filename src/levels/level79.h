// Level 79: two hungry gorillas and one bunch of bananas. The bunch is split with a spread of two
// fingers (or whatever gesture the template binds to SplitBananas); then each banana can be dragged
// to a gorilla. Both fed, the level finishes itself.
//
// Before the split the bananas are fixed in the bunch: they catch no touches and cannot be
// dragged. A banana dropped beside the gorillas stays where it fell and can be dragged again.
#pragma once

#include "levels/level_script.h"
#include "platform/engine/object_ref.h"

namespace lateral {

class Level79 : public LevelScript {
 public:
  engine::ObjectRef gorilla1Object;        // hungry, a contact object, shown at load
  engine::ObjectRef gorilla2Object;
  engine::ObjectRef gorilla1ObjectBanana;  // eating, hidden at load
  engine::ObjectRef gorilla2ObjectBanana;
  engine::ObjectRef banana1Object;         // Image + DraggableObject (HasTarget) + CollidableObject
  engine::ObjectRef banana2Object;

  void SplitBananas();
  void DraggableBananaPointerUp(engine::GameObject* go);
  bool bananaSplit() const { return _bananaSplit; }
  int gorillasFed() const { return _evidenceCounter; }

 private:
  void FreeBanana(engine::GameObject* banana);
  bool _evidenceFound = false;  // the bunch has been split
  int _evidenceCounter = 0;     // gorillas fed
  bool _bananaSplit = false;
};

void RegisterLevel79(engine::Registry& r);

}  // namespace lateral
