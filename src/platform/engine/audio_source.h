// An audio player on a scene object. One-shots overlap; Play() streams the clip as the music
// (one stream at a time, through the audio service).
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/field_types.h"

namespace engine {

class Registry;

class AudioSource : public Component {
 public:
  AudioClip clip;
  bool loop = false;
  float volume = 1;

  void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
  void Play();  // from the start
  void Stop();
  void SetVolume(float v);
  bool isPlaying() const;

 private:
  bool playing_ = false;
};

void RegisterAudioSource(Registry& r);

}  // namespace engine
