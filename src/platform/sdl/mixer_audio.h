// Sound through SDL_mixer. Clips are looked up by name in <assetDir>/sounds.json:
//   { "effects": { "correct": "sounds/correct.wav", ... }, "music": { "background": "sounds/x.wav" } }
// and loaded on first use. One-shot effects each take a free channel (more are allocated when all
// are busy) so overlapping effects all play to their end; music is one looping stream.
//
// CreateMixerAudio (frontend.h) hands out a recording stand-in instead when no device opens; a
// MixerAudio whose device failed anyway plays nothing but still records what was asked for.
// No SDL_mixer callbacks are used: they would run on the audio thread.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "platform/engine/services.h"

namespace sdl {

class MixerAudio : public engine::AudioService {
 public:
  static constexpr int kChannels = 32;
  static constexpr int kMaxChannels = 128;

  // `openNow` false: the device waits for OpenDevice() (a window opens it once its first frame is
  // on screen). Until then nothing sounds and what is asked for is recorded; music asked for
  // starts when the device opens.
  explicit MixerAudio(const std::string& assetDir, bool openNow = true);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void PlayOneShot(const std::string& clip, float volume) override;
  void PlayMusic(const std::string& clip, bool loop, float volume) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  bool isMusicPlaying() const override;
  const std::vector<std::string>& playedEffects() const override { return played_; }

  // Opens the audio device; false when there is none. Only the first call tries.
  bool OpenDevice();
  bool deviceOpen() const { return deviceOpen_; }
  int channelsPlaying() const;  // effects sounding now (0 without a device)

 private:
  void LoadCatalogue(const std::string& path);
  std::string PathOf(const std::map<std::string, std::string>& section, const std::string& clip, const char* kind);
  Mix_Chunk* Effect(const std::string& clip);
  Mix_Music* Music(const std::string& clip);
  void LogOnce(const std::string& message);

  std::string assetDir_;
  bool deviceOpen_ = false;
  bool audioStarted_ = false;
  std::map<std::string, std::string> effectFiles_, musicFiles_;
  std::map<std::string, Mix_Chunk*> effects_;  // null: failed to load
  std::map<std::string, Mix_Music*> music_;
  std::vector<std::string> played_;
  std::set<std::string> logged_;
  bool musicAsked_ = false;  // what isMusicPlaying reports without a device
  bool openTried_ = false;
  // The music last asked for, started when the device opens after it was asked.
  std::string musicClip_;
  bool musicLoop_ = true;
  float musicVolume_ = 1;
};

}  // namespace sdl
