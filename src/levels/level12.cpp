/*
 * Ends the level when a heart half is let go of while in contact: the drop handler tests the
 * contact and hands MendHeart to the end sequence, which swaps the broken pictures for the whole
 * ones.
 */
#include "levels/level12.h"

#include "interaction/collidable_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/transform.h"

namespace lateral {

void Level12::DraggableOnPointerUp(engine::Transform* targetCollider) {
  const auto* contact = targetCollider ? targetCollider->gameObject()->GetComponent<CollidableObject>() : nullptr;
  // No transform, no contact component or no recorded contact all leave the level as it was, so
  // the player can simply drag again.
  if (!contact || !contact->CollidedObject) return;
  // The halves are hidden by the mend, so nothing can be dropped a second time.
  StartEndSequence(image2Object, 0.1, [this] { MendHeart(); });
}

void Level12::MendHeart() {
  // Each reference is tested by itself, so one left unset does not hold back the other changes.
  if (image1Object) image1Object->SetActive(false);
  if (image2Object) image2Object->SetActive(true);
  if (heartFull) heartFull->SetActive(true);
  if (heartPartL) heartPartL->SetActive(false);
  if (heartPartR) heartPartR->SetActive(false);
}

void RegisterLevel12(engine::Registry& r) {
  r.Class<Level12>("Level12")
      .Base<LevelScript>()
      .Field("image1Object", &Level12::image1Object)
      .Field("image2Object", &Level12::image2Object)
      .Field("heartPartL", &Level12::heartPartL)
      .Field("heartPartR", &Level12::heartPartR)
      .Field("heartFull", &Level12::heartFull)
      .Operation("DraggableOnPointerUp", &Level12::DraggableOnPointerUp);
}

}  // namespace lateral
