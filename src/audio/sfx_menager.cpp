/*
 * Plays the game's sound effects and background music through one shared manager, and keeps a log
 * of what was asked for. Each effect method passes a fixed slot and its own name to PlaySlot,
 * which logs the name, checks the stored switch and the slot range, and only then plays the clip.
 * Music has its own switch and source but writes to the same log. The log is static, so it
 * outlives any one manager and is emptied only by ClearCalledOperations.
 */
#include "audio/sfx_menager.h"

#include "platform/device/feedback.h"
#include "platform/device/player_prefs.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"

namespace lateral {

SFXMenager* SFXMenager::instance = nullptr;

namespace {
// The list is built on first use, so it exists whichever caller comes first.
std::vector<std::string>& Called() {
  static std::vector<std::string> called;
  return called;
}
}  // namespace

// Returns the live list, not a copy: later calls show up in it and clearing empties it.
const std::vector<std::string>& SFXMenager::calledOperations() { return Called(); }
void SFXMenager::ClearCalledOperations() { Called().clear(); }

void SFXMenager::Awake() {
  // The first manager stays the shared one; a later one is left alone.
  if (!instance) instance = this;
}

// Only the shared manager clears the pointer, so removing a later duplicate leaves it intact. A
// surviving duplicate is not promoted; the pointer stays null until another manager's Awake runs.
void SFXMenager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

SFXMenager::~SFXMenager() {
  if (instance == this) instance = nullptr;
}

// The music is started by name, so this string has to change along with the operation's name.
void SFXMenager::Start() { Invoke("PlayBGMusic", 1.f); }

void SFXMenager::PlaySlot(int slot, const char* operation) {
  // Logged before any check, so an operation counts as called even when sound is off, the slot is
  // empty or no source is set.
  Called().push_back(operation);
  if (PlayerPrefs::GetInt("Sound") != 1) return;
  // With 20 clips the valid slots are 0 to 19, so PlayWheelSpin (slot 21) logs a warning and plays
  // nothing. With sound off, the return above comes first and there is no warning.
  if (slot < 0 || slot >= static_cast<int>(SoundList.size())) {
    engine::Debug::LogWarning(std::string("No clip in sound slot ") + std::to_string(slot) + " for " + operation);
    return;
  }
  if (engine::AudioSource* source = SFXSource.get()) source->PlayOneShot(SoundList[slot]);
}

// Slot numbers are fixed (they do not follow the order of the operations).
void SFXMenager::PlayCorrectSound() { PlaySlot(0, "PlayCorrectSound"); }
void SFXMenager::PlayFailSound() { PlaySlot(1, "PlayFailSound"); }
void SFXMenager::PlayWinnerSound() { PlaySlot(2, "PlayWinnerSound"); }
void SFXMenager::PlayCollectCoinSound() { PlaySlot(3, "PlayCollectCoinSound"); }
void SFXMenager::PlaySkipLevelSound() { PlaySlot(4, "PlaySkipLevelSound"); }
void SFXMenager::PlayButtonPopSound() { PlaySlot(5, "PlayButtonPopSound"); }
void SFXMenager::PlayEvidenceSound() {
  PlaySlot(6, "PlayEvidenceSound");
  // Requested outside PlaySlot, so the "Sound" switch does not hold it back.
  PlayHaptic(engine::HapticType::SoftImpact);
}
void SFXMenager::PlayEvidenceScreen() {
  PlaySlot(7, "PlayEvidenceScreen");
  PlayHaptic(engine::HapticType::SoftImpact);
}
void SFXMenager::PlayWomanScream() { PlaySlot(8, "PlayWomanScream"); }
void SFXMenager::PlayCatSound() { PlaySlot(9, "PlayCatSound"); }
void SFXMenager::PlayPhoneCall() { PlaySlot(10, "PlayPhoneCall"); }
void SFXMenager::PlayLightningSound() { PlaySlot(11, "PlayLightningSound"); }
void SFXMenager::PlayWindSound() { PlaySlot(12, "PlayWindSound"); }
void SFXMenager::PlayGunSound() { PlaySlot(13, "PlayGunSound"); }
void SFXMenager::PlayCarHornSound() { PlaySlot(14, "PlayCarHornSound"); }
void SFXMenager::PlayDoorCrashedSound() { PlaySlot(15, "PlayDoorCrashedSound"); }
void SFXMenager::PlayWolfScreamSound() { PlaySlot(16, "PlayWolfScreamSound"); }
void SFXMenager::PlayBearSound() { PlaySlot(17, "PlayBearSound"); }
void SFXMenager::PlayLightClose() { PlaySlot(18, "PlayLightClose"); }
void SFXMenager::PlayPunchSound() { PlaySlot(19, "PlayPunchSound"); }
void SFXMenager::PlayClockSetted() { PlaySlot(20, "PlayClockSetted"); }
void SFXMenager::PlayWheelSpin() { PlaySlot(21, "PlayWheelSpin"); }

void SFXMenager::PlayBGMusic() {
  Called().push_back("PlayBGMusic");
  // Any stored value other than 1 keeps the music from starting.
  if (PlayerPrefs::GetInt("Music") != 1) return;
  if (engine::AudioSource* bg = BGSource.get()) {
    bg->Play();
    bg->SetVolume(0.3f);
  }
}

// Does not look at the "Music" switch, so music already playing can be stopped after the switch is
// turned off.
void SFXMenager::StopBGMusic() {
  Called().push_back("StopBGMusic");
  if (engine::AudioSource* bg = BGSource.get()) bg->Stop();
}

void RegisterSFXMenager(engine::Registry& r) {
  // These strings are separate from the C++ names and from those passed to PlaySlot; renaming an
  // operation means changing all of them together.
  r.Class<SFXMenager>("SFXMenager")
      .Field("SoundList", &SFXMenager::SoundList)
      .Field("SFXSource", &SFXMenager::SFXSource)
      .Field("BGSource", &SFXMenager::BGSource)
      .Operation("PlayCorrectSound", &SFXMenager::PlayCorrectSound)
      .Operation("PlayFailSound", &SFXMenager::PlayFailSound)
      .Operation("PlayWinnerSound", &SFXMenager::PlayWinnerSound)
      .Operation("PlayCollectCoinSound", &SFXMenager::PlayCollectCoinSound)
      .Operation("PlaySkipLevelSound", &SFXMenager::PlaySkipLevelSound)
      .Operation("PlayButtonPopSound", &SFXMenager::PlayButtonPopSound)
      .Operation("PlayEvidenceSound", &SFXMenager::PlayEvidenceSound)
      .Operation("PlayEvidenceScreen", &SFXMenager::PlayEvidenceScreen)
      .Operation("PlayWomanScream", &SFXMenager::PlayWomanScream)
      .Operation("PlayCatSound", &SFXMenager::PlayCatSound)
      .Operation("PlayPhoneCall", &SFXMenager::PlayPhoneCall)
      .Operation("PlayLightningSound", &SFXMenager::PlayLightningSound)
      .Operation("PlayWindSound", &SFXMenager::PlayWindSound)
      .Operation("PlayGunSound", &SFXMenager::PlayGunSound)
      .Operation("PlayCarHornSound", &SFXMenager::PlayCarHornSound)
      .Operation("PlayDoorCrashedSound", &SFXMenager::PlayDoorCrashedSound)
      .Operation("PlayWolfScreamSound", &SFXMenager::PlayWolfScreamSound)
      .Operation("PlayBearSound", &SFXMenager::PlayBearSound)
      .Operation("PlayLightClose", &SFXMenager::PlayLightClose)
      .Operation("PlayPunchSound", &SFXMenager::PlayPunchSound)
      .Operation("PlayClockSetted", &SFXMenager::PlayClockSetted)
      .Operation("PlayWheelSpin", &SFXMenager::PlayWheelSpin)
      .Operation("PlayBGMusic", &SFXMenager::PlayBGMusic)
      .Operation("StopBGMusic", &SFXMenager::StopBGMusic);
}

}  // namespace lateral
