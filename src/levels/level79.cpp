#include "levels/level79.h"

#include "interaction/draggable_object.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/widgets.h"

namespace lateral {

namespace {
constexpr int kGorillas = 2;

// A fed gorilla is hidden; a contact reported before that must not feed it a second time.
bool IsHungryAndTouched(engine::GameObject* banana, const engine::ObjectRef& gorilla) {
  return gorilla && gorilla->activeInHierarchy() && IsTouching(banana, gorilla.get());
}
}  // namespace

void Level79::SplitBananas() {
  if (_evidenceFound) return;
  _evidenceFound = true;
  FreeBanana(banana1Object.get());
  FreeBanana(banana2Object.get());
  _bananaSplit = true;
}

// Out of the bunch: the banana catches touches, drags, and hangs directly under the level, where
// it was on screen.
void Level79::FreeBanana(engine::GameObject* banana) {
  if (!banana) return;
  if (auto* image = banana->GetComponent<engine::Image>()) image->raycastTarget = true;
  if (auto* drag = banana->GetComponent<DraggableObject>()) drag->isDraggable = true;
  banana->SetParent(gameObject(), /*worldPositionStays=*/true);
}

void Level79::DraggableBananaPointerUp(engine::GameObject* go) {
  if (!_bananaSplit || !go) return;
  if (IsHungryAndTouched(go, gorilla1Object)) {
    SetShown({go, gorilla1Object}, false);
    SetShown({gorilla1ObjectBanana}, true);
  } else if (IsHungryAndTouched(go, gorilla2Object)) {
    SetShown({go, gorilla2Object}, false);
    SetShown({gorilla2ObjectBanana}, true);
  } else {
    return;
  }
  if (++_evidenceCounter == kGorillas) StartEndSequence(gameObject(), 0.5);
}

void RegisterLevel79(engine::Registry& r) {
  r.Class<Level79>("Level79")
      .Base<LevelScript>()
      .Field("gorilla1Object", &Level79::gorilla1Object)
      .Field("gorilla2Object", &Level79::gorilla2Object)
      .Field("gorilla1ObjectBanana", &Level79::gorilla1ObjectBanana)
      .Field("gorilla2ObjectBanana", &Level79::gorilla2ObjectBanana)
      .Field("banana1Object", &Level79::banana1Object)
      .Field("banana2Object", &Level79::banana2Object)
      .Operation("SplitBananas", &Level79::SplitBananas)
      .Operation("DraggableBananaPointerUp", &Level79::DraggableBananaPointerUp);
}

}  // namespace lateral
