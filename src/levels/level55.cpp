/*
 * Answers the light switch by darkening the room, giving the woman her alien picture, recording
 * the evidence and playing the switch sound. The flag is tested and set first, so a second tap
 * neither repeats the sound nor brings the light back.
 */
#include "levels/level55.h"

#include "audio/sfx_menager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/engine/widgets.h"

namespace lateral {

void Level55::ClickLightButton() {
  if (_evidenceFound) return;
  _evidenceFound = true;
  SetShown({darkScreen}, true);
  if (engine::GameObject* woman = womanImage.get())
    if (auto* image = woman->GetComponent<engine::Image>()) image->sprite = alienSprite;
  if (SFXMenager::instance) SFXMenager::instance->PlayLightClose();
}

void RegisterLevel55(engine::Registry& r) {
  r.Class<Level55>("Level55")
      .Base<EvidenceFlagLevel>()
      .Field("darkScreen", &Level55::darkScreen)
      .Field("womanImage", &Level55::womanImage)
      .Field("alienSprite", &Level55::alienSprite)
      .Operation("ClickLightButton", &Level55::ClickLightButton);
}

}  // namespace lateral
