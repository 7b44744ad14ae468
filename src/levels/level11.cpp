/*
 * Polls the lamp's hold every update and turns a long enough hold into the level's single piece of
 * evidence. Update keeps the time and the dark cover; SwitchLampOff swaps the pictures and sets
 * the counter, which in turn keeps Update from calling it again.
 */
#include "levels/level11.h"

#include "audio/sfx_menager.h"
#include "levels/level_shapes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/widgets.h"

namespace lateral {

using engine::GameObject;

void Level11::Update() {
  GameObject* dark = darkScreen.get();
  if (!IsHeld(lampObject)) {
    if (dark) dark->SetActive(false);
    _timer = 0;
    return;
  }
  // Only an unbroken hold adds up: 1 s, a release, then 1 s more leaves the timer at 1, short of
  // 1.5.
  _timer += scene().time().deltaTime;
  if (dark) dark->SetActive(true);
  if (_timer > kSwitchOffSeconds && !evidenceFound()) SwitchLampOff();
}

void Level11::SwitchLampOff() {
  _evidenceCounter = 1;  // the vampire is the evidence
  if (GameObject* shade = lampObject ? lampObject->GetChild(0) : nullptr)
    if (auto* image = shade->GetComponent<engine::Image>()) image->sprite = lampOff;
  if (policeVampire) policeVampire->SetActive(true);
  if (SFXMenager::instance) SFXMenager::instance->PlayEvidenceSound();
}

// RightAnswer and WrongAnswer are the evidence shape's.
void RegisterLevel11(engine::Registry& r) {
  r.Class<Level11>("Level11")
      .Base<EvidenceLevel>()
      .Field("lampObject", &Level11::lampObject)
      .Field("lampOff", &Level11::lampOff)
      .Field("darkScreen", &Level11::darkScreen)
      .Field("policeVampire", &Level11::policeVampire);
}

}  // namespace lateral
