/*
 * Passes an object's sound requests to the scene's audio service, and stays silent when the
 * component has no object or the scene no service. Stop and SetVolume reach the music stream only
 * while playing_ is set by an earlier Play.
 */
#include "platform/engine/audio_source.h"

#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"

namespace engine {

namespace {
AudioService* Audio(const Component& c) { return c.gameObject() ? c.scene().services().audio : nullptr; }
}  // namespace

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  if (oneShot.empty()) return;
  // The two volumes multiply: 0.5 on the source and 0.5 here play at 0.25.
  if (AudioService* a = Audio(*this)) a->PlayOneShot(oneShot.name, volume * volumeScale);
}

void AudioSource::Play() {
  if (clip.empty()) return;
  if (AudioService* a = Audio(*this)) a->PlayMusic(clip.name, loop, volume);
  playing_ = true;
}

void AudioSource::Stop() {
  if (playing_)
    if (AudioService* a = Audio(*this)) a->StopMusic();
  playing_ = false;
}

void AudioSource::SetVolume(float v) {
  volume = v;
  if (playing_)
    if (AudioService* a = Audio(*this)) a->SetMusicVolume(v);
}

bool AudioSource::isPlaying() const {
  const AudioService* a = Audio(*this);
  // playing_ is not cleared when a clip ends by itself, so the service is asked as well.
  return playing_ && a && a->isMusicPlaying();
}

void RegisterAudioSource(Registry& r) {
  r.Class<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("volume", &AudioSource::volume)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop);
}

}  // namespace engine
