/*
 * Tapping the sticker sets one flag, and both answer handlers read it to choose between judging
 * the press and asking for evidence. The big ticket and the circle are shown by that same tap.
 */
#include "levels/level4.h"

#include "audio/sfx_menager.h"
#include "core/game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/tween.h"

namespace lateral {

using engine::GameObject;

// Tapping again replays the zoom; nothing guards it.
void Level4::SaleTicketClicked() {
  _isSaleClicked = true;
  if (evidenceCircle) evidenceCircle->SetActive(true);
  if (GameObject* ticket = ticketObject.get()) {
    ticket->SetActive(true);
    // Scale and position are absolute targets, so repeated taps still end at scale 5 and (150,
    // 400) and do not add up.
    ticket->transform()->AnimateScale(5.f, 1);
    ticket->transform()->AnimateLocalMove({150, 400, 0}, 1);
  }
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
}

void Level4::RightAnswer(GameObject* rightButton) {
  if (_levelFinished) return;
  if (_isSaleClicked) {
    // The answer may come while the one second zoom is still running, so the callback stops the
    // ticket's animations.
    StartEndSequence(rightButton, 0.1, [this] {
      if (ticketObject) ticketObject->transform()->StopAnimations();
    });
  } else if (Game()) {
    Game()->ShowYourEvidence();
  }
  // The button pulses whether the answer counted or only asked for evidence.
  if (rightButton && Game()) Game()->ButtonAnimation(rightButton->transform());
}

void Level4::WrongAnswer(GameObject* wrongButton) {
  if (_levelFinished) return;
  // Before the sticker is found, this reply is the same as for the right button, so it does not
  // give the answer away.
  if (_isSaleClicked) WrongTry(wrongButton);
  else if (Game()) Game()->ShowYourEvidence();
  if (wrongButton && Game()) Game()->ButtonAnimation(wrongButton->transform());
}

void RegisterLevel4(engine::Registry& r) {
  r.Class<Level4>("Level4")
      .Base<LevelScript>()
      .Field("ticketObject", &Level4::ticketObject)
      .Field("evidenceCircle", &Level4::evidenceCircle)
      .Operation("SaleTicketClicked", &Level4::SaleTicketClicked)
      .Operation("RightAnswer", &Level4::RightAnswer)
      .Operation("WrongAnswer", &Level4::WrongAnswer);
}

}  // namespace lateral
