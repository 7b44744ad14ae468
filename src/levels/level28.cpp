#include "levels/level28.h"

#include "audio/sfx_menager.h"
#include "interaction/collidable_object.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace lateral {

using engine::GameObject;

void Level28::DraggableDrankOnDrag() {
  GameObject* glass = draggableDrank.get();
  if (IsTouching(glass, colliderAWoman.get())) TurnRound(womanABackObject, womanAFrontObject);
  else if (IsTouching(glass, colliderBWoman.get())) TurnRound(womanBBackObject, womanBFrontObject);
}

// A lady counts once, when she turns round: a drag sends a move every frame, and counting each of
// them would let one lady turned twice stand for both.
void Level28::TurnRound(const engine::ObjectRef& back, const engine::ObjectRef& front) {
  GameObject* backView = back.get();
  if (!backView || !backView->activeSelf()) return;
  SetShown({back}, false);
  SetShown({front}, true);
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
  if (++_evidenceCounter != kLadies) return;
  // Both have turned: the glass stops reporting contacts, so the count stays where it is.
  GameObject* glass = draggableDrank.get();
  if (auto* contact = glass ? glass->GetComponent<CollidableObject>() : nullptr) contact->SetEnabled(false);
}

// RightAnswer and WrongAnswer are the evidence shape's, with the button bounce.
void RegisterLevel28(engine::Registry& r) {
  r.Class<Level28>("Level28")
      .Base<EvidenceLevel>()
      .Field("draggableDrank", &Level28::draggableDrank)
      .Field("colliderAWoman", &Level28::colliderAWoman)
      .Field("colliderBWoman", &Level28::colliderBWoman)
      .Field("womanABackObject", &Level28::womanABackObject)
      .Field("womanBBackObject", &Level28::womanBBackObject)
      .Field("womanAFrontObject", &Level28::womanAFrontObject)
      .Field("womanBFrontObject", &Level28::womanBFrontObject)
      .Operation("DraggableDrankOnDrag", &Level28::DraggableDrankOnDrag);
}

}  // namespace lateral
