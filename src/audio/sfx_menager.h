// The sound manager: one named operation per effect, each playing its fixed slot of SoundList on
// SFXSource when the stored "Sound" switch is 1; the background music on BGSource under "Music".
#pragma once

#include <string>
#include <vector>

#include "platform/engine/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/field_types.h"

namespace engine {
class Registry;
}

namespace lateral {

class SFXMenager : public engine::Component {
 public:
  static SFXMenager* instance;

  std::vector<engine::AudioClip> SoundList;  // slots 0..21, see the table in sfx_menager.cpp
  engine::Ref<engine::AudioSource> SFXSource;
  engine::Ref<engine::AudioSource> BGSource;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // A scene torn down as a whole runs no OnDestroy: the shared instance must not outlive it.
  ~SFXMenager() override;

  void PlayCorrectSound();
  void PlayFailSound();
  void PlayWinnerSound();
  void PlayCollectCoinSound();
  void PlaySkipLevelSound();
  void PlayButtonPopSound();
  void PlayEvidenceSound();   // also a soft-impact haptic
  void PlayEvidenceScreen();  // also a soft-impact haptic
  void PlayWomanScream();
  void PlayCatSound();
  void PlayPhoneCall();
  void PlayLightningSound();
  void PlayWindSound();
  void PlayGunSound();
  void PlayCarHornSound();
  void PlayDoorCrashedSound();
  void PlayWolfScreamSound();
  void PlayBearSound();
  void PlayLightClose();
  void PlayPunchSound();
  void PlayClockSetted();
  void PlayWheelSpin();

  void PlayBGMusic();
  void StopBGMusic();

  // Every effect and music operation called so far in this run, by name (scenarios check them).
  static const std::vector<std::string>& calledOperations();
  static void ClearCalledOperations();

 private:
  void PlaySlot(int slot, const char* operation);
};

void RegisterSFXMenager(engine::Registry& r);

}  // namespace lateral
