/*
 * Appends one-shots to two lists kept in step, and overwrites the music state on every start, even
 * of the same clip.
 */
#include "platform/headless/recording_audio.h"

namespace headless {

void RecordingAudio::PlayOneShot(const std::string& clip, float volume) {
  effects_.push_back(clip);
  oneShots_.push_back({clip, volume});
}

void RecordingAudio::PlayMusic(const std::string& clip, bool loop, float volume) {
  musicClip_ = clip;
  musicLoop_ = loop;
  musicVolume_ = volume;
  musicPlaying_ = true;
  ++musicStarts_;
}

}  // namespace headless
