#pragma once
// One recipe per clip. Each returns the raw render; the catalogue fades and normalises it.

#include "clip.h"

namespace synth {

// Interface sounds (effects_interface.cpp).
Clip renderCorrect();
Clip renderFail();
Clip renderWinner();
Clip renderCoin();
Clip renderSkip();
Clip renderPop();
Clip renderEvidence();
Clip renderEvidenceScreen();
Clip renderLightSwitch();
Clip renderWheelSpin();

// Voices and animals (effects_creatures.cpp).
Clip renderWomanScream();
Clip renderCat();
Clip renderWolf();
Clip renderBear();

// Things and weather (effects_world.cpp).
Clip renderPhoneCall();
Clip renderLightning();
Clip renderWind();
Clip renderGun();
Clip renderCarHorn();
Clip renderDoorCrash();
Clip renderPunch();
Clip renderClock();

// Background music (music.cpp): a loop whose last sample runs straight into its first.
Clip renderBackgroundMusic();

}  // namespace synth
