/*
 * Ties each clip name and output file to the function that renders it, and finishes raw renders to
 * a common peak. A caller picks a recipe from the effects table or the music entry and passes it
 * to renderFinished, which reads the loop flag to decide on fades.
 */
#include "catalogue.h"

#include "effects.h"

namespace synth {
namespace {

// Position is the slot, from "correct" at 0 to "wheel_spin" at 21, so inserting or reordering rows
// shifts the later slots.
constexpr Recipe kEffects[] = {
    {"correct", "correct.wav", renderCorrect, false},
    {"fail", "fail.wav", renderFail, false},
    {"winner", "winner.wav", renderWinner, false},
    {"coin", "coin.wav", renderCoin, false},
    {"skip", "skip.wav", renderSkip, false},
    {"pop", "pop.wav", renderPop, false},
    {"evidence", "evidence.wav", renderEvidence, false},
    {"evidence_screen", "evidence_screen.wav", renderEvidenceScreen, false},
    {"woman_scream", "woman_scream.wav", renderWomanScream, false},
    {"cat", "cat.wav", renderCat, false},
    {"phone_call", "phone_call.wav", renderPhoneCall, false},
    {"lightning", "lightning.wav", renderLightning, false},
    {"wind", "wind.wav", renderWind, false},
    {"gun", "gun.wav", renderGun, false},
    {"car_horn", "car_horn.wav", renderCarHorn, false},
    {"door_crash", "door_crash.wav", renderDoorCrash, false},
    {"wolf", "wolf.wav", renderWolf, false},
    {"bear", "bear.wav", renderBear, false},
    {"light_switch", "light_switch.wav", renderLightSwitch, false},
    {"punch", "punch.wav", renderPunch, false},
    {"clock", "clock.wav", renderClock, false},
    {"wheel_spin", "wheel_spin.wav", renderWheelSpin, false},
};

constexpr Recipe kMusic{"background", "background_music.wav", renderBackgroundMusic, true};

constexpr double kPeakDbfs = -1.0;
constexpr double kFadeInSeconds = 0.002;
constexpr double kFadeOutSeconds = 0.02;

}  // namespace

std::span<const Recipe> effectRecipes() { return kEffects; }

const Recipe& musicRecipe() { return kMusic; }

Clip renderFinished(const Recipe& recipe) {
  Clip clip = recipe.render();
  // At 22050 Hz the ramps cover 44 and 441 samples. On a loop they would leave a dip at the seam.
  if (!recipe.loops) fadeEdges(clip, kFadeInSeconds, kFadeOutSeconds);
  // Comes after the fades, which may have lowered the loudest sample.
  normalizePeak(clip, kPeakDbfs);
  return clip;
}

}  // namespace synth
