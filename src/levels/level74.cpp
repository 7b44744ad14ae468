/*
 * Turns one drop of the word into the result: the touched family gets one label, the other family
 * the opposite one, and the end sequence starts on the touched family. A drop that touches neither
 * changes nothing. The answer buttons go straight to the wrong try.
 */
#include "levels/level74.h"

#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/localised_text.h"
#include "platform/engine/registry.h"
#include "platform/engine/widgets.h"

namespace lateral {

namespace {
// Walks from the family to its child 0 and on to the Text there, giving up at the first null, so a
// family without a label is left as it is.
void SetLabel(engine::GameObject* family, const char* key, const char* english) {
  engine::GameObject* child = family ? family->GetChild(0) : nullptr;
  if (auto* text = child ? child->GetComponent<engine::Text>() : nullptr) engine::ShowLocalised(*text, key, english);
}
}  // namespace

void Level74::DraggableTextPointerUp(engine::GameObject* draggableText) {
  if (_levelFinished || !draggableText) return;
  engine::GameObject* chosen = nullptr;
  engine::GameObject* other = nullptr;
  // Family 1 is tested first, so a word touching both families at once counts for family 1.
  if (IsTouching(draggableText, family1Object.get())) {
    chosen = family1Object.get();
    other = family2Object.get();
  } else if (IsTouching(draggableText, family2Object.get())) {
    chosen = family2Object.get();
    other = family1Object.get();
  } else {
    return;  // dropped on the street: it stays where it is
  }
  draggableText->SetActive(false);
  SetLabel(chosen, "level.74.labelPoor", "POOR");
  SetLabel(other, "level.74.labelRich", "RICH");
  StartEndSequence(chosen, kEndDelay);
}

void Level74::WrongAnswer(engine::GameObject* wrongButton) { WrongTry(wrongButton); }

void RegisterLevel74(engine::Registry& r) {
  r.Class<Level74>("Level74")
      .Base<LevelScript>()
      .Field("family1Object", &Level74::family1Object)
      .Field("family2Object", &Level74::family2Object)
      .Operation("DraggableTextPointerUp", &Level74::DraggableTextPointerUp)
      .Operation("WrongAnswer", &Level74::WrongAnswer);
}

}  // namespace lateral
