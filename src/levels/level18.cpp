/*
 * Solves the level through the window instead of an answer: ClickedWindow swaps the pictures,
 * starts the wind and begins the end sequence. The answer handlers only give feedback and cannot
 * finish the level.
 */
#include "levels/level18.h"

#include "audio/sfx_menager.h"
#include "core/game_manager.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/widgets.h"

namespace lateral {

namespace {
// Leaves things unchanged when the reference is unset or its object has no Image.
void ShowPicture(const engine::ObjectRef& object, const engine::Sprite& picture) {
  if (engine::GameObject* o = object.get())
    if (auto* image = o->GetComponent<engine::Image>()) image->sprite = picture;
}
}  // namespace

void Level18::ClickedWindow() {
  // Hidden first, so the window cannot be tapped again and start a second end sequence.
  SetShown({clickwindowArea}, false);
  // Set ahead of the one-second delay, so a wrong answer tapped while the wind blows is not
  // counted.
  _evidenceFound = true;
  ShowPicture(backgroundObject, backSpriteFrame2);
  ShowPicture(windowObject, openWindowSprite);
  SetShown({windObject}, true);
  if (SFXMenager::instance) SFXMenager::instance->PlayWindSound();
  StartEndSequence(windObject, kTickDelay);
}

void Level18::RightAnswer(engine::GameObject*) {
  if (_levelFinished) return;
  if (Game()) Game()->ShowYourEvidence();
}

void Level18::WrongAnswer(engine::GameObject* wrongButton) {
  if (_levelFinished || _evidenceFound) return;
  WrongTry(wrongButton);
}

void RegisterLevel18(engine::Registry& r) {
  r.Class<Level18>("Level18")
      .Base<LevelScript>()
      .Field("backgroundObject", &Level18::backgroundObject)
      .Field("windowObject", &Level18::windowObject)
      .Field("backSpriteFrame2", &Level18::backSpriteFrame2)
      .Field("openWindowSprite", &Level18::openWindowSprite)
      .Field("windObject", &Level18::windObject)
      .Field("clickwindowArea", &Level18::clickwindowArea)
      .Operation("ClickedWindow", &Level18::ClickedWindow)
      .Operation("RightAnswer", &Level18::RightAnswer)
      .Operation("WrongAnswer", &Level18::WrongAnswer);
}

}  // namespace lateral
