// Audio without a device: records every one-shot and the music player's state, so scenarios and
// tests can ask what was played.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/services.h"

namespace headless {

class RecordingAudio : public engine::AudioService {
 public:
  struct OneShot {
    std::string clip;
    float volume = 1;
  };

  void PlayOneShot(const std::string& clip, float volume) override;
  void PlayMusic(const std::string& clip, bool loop, float volume) override;
  void StopMusic() override { musicPlaying_ = false; }
  void SetMusicVolume(float volume) override { musicVolume_ = volume; }
  bool isMusicPlaying() const override { return musicPlaying_; }
  const std::vector<std::string>& playedEffects() const override { return effects_; }

  const std::vector<OneShot>& oneShots() const { return oneShots_; }
  // Starts the record of one-shots afresh (a playthrough does before each level's solution).
  void ForgetEffects() {
    effects_.clear();
    oneShots_.clear();
  }
  const std::string& musicClip() const { return musicClip_; }  // last clip started as music
  bool musicLoops() const { return musicLoop_; }
  float musicVolume() const { return musicVolume_; }
  int musicStarts() const { return musicStarts_; }

 private:
  std::vector<std::string> effects_;
  std::vector<OneShot> oneShots_;
  std::string musicClip_;
  bool musicLoop_ = false;
  bool musicPlaying_ = false;
  float musicVolume_ = 1;
  int musicStarts_ = 0;
};

}  // namespace headless
