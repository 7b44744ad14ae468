/*
 * Handles two unrelated inputs: a dragged remote, which earns a wrong try while it is in contact
 * with something, and the power button, which swaps the wall picture and starts the ending. Both
 * do nothing once _levelFinished is set.
 */
#include "levels/level43.h"

#include "interaction/collidable_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"

namespace lateral {

// Each move of a remote while it touches something is another wrong try.
void Level43::DraggableOnDrag(engine::GameObject* go) {
  if (_levelFinished || !go) return;
  auto* contact = go->GetComponent<CollidableObject>();
  // A remote without the collision component, or one touching nothing, moves freely.
  if (contact && contact->CollidedObject) WrongTry(go);
}

void Level43::ClickButton() {
  if (_levelFinished) return;
  if (engine::Image* wall = mainBG.get()) wall->sprite = closeTVs;
  StartEndSequence(engine::ObjectRef(gameObject()), kTickDelay);
}

void RegisterLevel43(engine::Registry& r) {
  r.Class<Level43>("Level43")
      .Base<LevelScript>()
      .Field("mainBG", &Level43::mainBG)
      .Field("closeTVs", &Level43::closeTVs)
      .Operation("DraggableOnDrag", &Level43::DraggableOnDrag)
      .Operation("ClickButton", &Level43::ClickButton);
}

}  // namespace lateral
