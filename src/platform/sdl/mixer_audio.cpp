/*
 * Plays named clips through SDL_mixer and keeps a record of the effects asked for. The constructor
 * reads the catalogue into two name-to-file maps; chunks and music are loaded from them on first
 * use and cached until the destructor frees them. Every playing method branches on deviceOpen_:
 * without a device it only notes the request and reports unknown names. The last music request is
 * remembered, so OpenDevice can start it later. Problems end up in LogOnce and leave a sound
 * silent rather than stopping the program.
 */
#include "platform/sdl/mixer_audio.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "platform/engine/json_text.h"
#include "platform/engine/log.h"
#include "platform/headless/recording_audio.h"
#include "platform/sdl/frontend.h"

namespace sdl {
namespace {

// Adding 0.5 before the cast rounds to the nearest step: with MIX_MAX_VOLUME at 128, 0.7 gives
// 89.6 + 0.5, so 90. Volumes outside 0..1 are clamped first.
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

// Clip files must stay inside the asset folder.
bool IsSafeRelativePath(const std::string& path) {
  if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos || path.find(':') != std::string::npos)
    return false;
  std::stringstream parts(path);
  std::string part;
  // Only a whole part equal to ".." is refused: "sounds/../x.wav" fails at its second part, while
  // "a..b.wav" passes. An empty part comes from a doubled slash.
  while (std::getline(parts, part, '/'))
    if (part.empty() || part == "..") return false;
  return true;
}

}  // namespace

MixerAudio::MixerAudio(const std::string& assetDir, bool openNow) : assetDir_(assetDir) {
  LoadCatalogue(assetDir + "/sounds.json");
  if (openNow) OpenDevice();
}

bool MixerAudio::OpenDevice() {
  if (openTried_) return deviceOpen_;
  // Set before the attempt, so a failure is final too and later calls just return false.
  openTried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Debug::LogWarning(std::string("No audio (") + SDL_GetError() + "): sounds are recorded, not played");
    return false;
  }
  // Kept apart from deviceOpen_: if Mix_OpenAudio fails below, the destructor must still shut down
  // the subsystem started here.
  audioStarted_ = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    engine::Debug::LogWarning(std::string("No audio device (") + Mix_GetError() + "): sounds are recorded, not played");
    return false;
  }
  // Must be set before the PlayMusic call below, which otherwise takes its no-device path and
  // starts nothing.
  deviceOpen_ = true;
  Mix_AllocateChannels(kChannels);
  if (musicAsked_) PlayMusic(musicClip_, musicLoop_, musicVolume_);
  return true;
}

// Teardown reverses the setup: playback stops, cached sounds are freed while the mixer is still
// open, then the device closes and the subsystem quits. Null cache entries are failed loads and
// have nothing to free.
MixerAudio::~MixerAudio() {
  if (deviceOpen_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  for (auto& entry : effects_)
    if (entry.second) Mix_FreeChunk(entry.second);
  for (auto& entry : music_)
    if (entry.second) Mix_FreeMusic(entry.second);
  if (deviceOpen_) Mix_CloseAudio();
  if (audioStarted_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void MixerAudio::LogOnce(const std::string& message) {
  // insert().second is true only for a text not seen before, so repeats are dropped by their full
  // wording, error details included.
  if (logged_.insert(message).second) engine::Debug::LogWarning(message);
}

void MixerAudio::LoadCatalogue(const std::string& path) {
  std::string text, problem;
  nlohmann::json root;
  if (!engine::ReadTextFile(path, &text, &problem) || !engine::ParseJson(text, &root, &problem)) {
    LogOnce(path + ": " + problem + "; every sound is silent");
    return;
  }
  if (!root.is_object()) {
    LogOnce(path + ": not a JSON object; every sound is silent");
    return;
  }
  for (const char* section : {"effects", "music"}) {
    auto& files = std::string(section) == "effects" ? effectFiles_ : musicFiles_;
    // Tested first because operator[] on a non-const JSON object would insert a null entry for a
    // missing section.
    if (!root.contains(section)) continue;
    if (!root[section].is_object()) {
      LogOnce(path + ": \"" + section + "\" must be an object of file names");
      continue;
    }
    for (const auto& [name, file] : root[section].items()) {
      // The type test has to come first: get<std::string>() throws on a value that is not a
      // string. A bad entry is skipped and the rest of the section still loads.
      if (!file.is_string() || !IsSafeRelativePath(file.get<std::string>())) {
        LogOnce(path + ": " + section + " '" + name + "' must name a file inside the asset folder");
        continue;
      }
      files[name] = file.get<std::string>();
    }
  }
}

// Returns an empty string for a clip the section lacks; Effect and Music take that as nothing to
// load.
std::string MixerAudio::PathOf(const std::map<std::string, std::string>& section, const std::string& clip,
                               const char* kind) {
  auto it = section.find(clip);
  if (it == section.end()) {
    LogOnce(std::string("Sound ") + kind + " '" + clip + "' is not in sounds.json");
    return {};
  }
  return assetDir_ + "/" + it->second;
}

Mix_Chunk* MixerAudio::Effect(const std::string& clip) {
  auto it = effects_.find(clip);
  if (it != effects_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  const std::string path = PathOf(effectFiles_, clip, "effect");
  if (!path.empty()) {
    // We close the file ourselves: SDL_mixer 2.6 leaks it when the format is not recognised.
    if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
      chunk = Mix_LoadWAV_RW(file, 0);
      SDL_RWclose(file);
    }
    if (!chunk) LogOnce("Sound effect '" + clip + "': " + path + " could not be loaded: " + Mix_GetError());
  }
  // A null result is cached as well, so a broken or unknown clip is not looked up on disk again at
  // each play.
  effects_[clip] = chunk;
  return chunk;
}

Mix_Music* MixerAudio::Music(const std::string& clip) {
  auto it = music_.find(clip);
  if (it != music_.end()) return it->second;
  Mix_Music* music = nullptr;
  const std::string path = PathOf(musicFiles_, clip, "music");
  if (!path.empty()) {
    music = Mix_LoadMUS(path.c_str());
    if (!music) LogOnce("Music '" + clip + "': " + path + " could not be loaded: " + Mix_GetError());
  }
  music_[clip] = music;
  return music;
}

void MixerAudio::PlayOneShot(const std::string& clip, float volume) {
  // Recorded before any check, so clips that are unknown, fail to load or find no channel are
  // listed too.
  played_.push_back(clip);
  if (!deviceOpen_) {
    if (!effectFiles_.count(clip)) LogOnce("Sound effect '" + clip + "' is not in sounds.json");
    return;
  }
  Mix_Chunk* chunk = Effect(clip);
  if (!chunk) return;
  // Pick a free channel ourselves so its volume is set before the sound starts.
  int channels = Mix_AllocateChannels(-1);
  int channel = 0;
  while (channel < channels && Mix_Playing(channel)) ++channel;
  // The scan stopped at the end, so every channel is busy. With 32 busy, channel is 32; growing to
  // 48 makes that index the first new channel. At kMaxChannels the effect is dropped instead.
  if (channel == channels) {
    if (channels >= kMaxChannels) {
      LogOnce("Sound effect '" + clip + "' skipped: all " + std::to_string(channels) + " channels busy");
      return;
    }
    channels = Mix_AllocateChannels(std::min(channels + 16, kMaxChannels));
  }
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, chunk, 0) < 0) LogOnce("Sound effect '" + clip + "' could not play: " + Mix_GetError());
}

void MixerAudio::PlayMusic(const std::string& clip, bool loop, float volume) {
  // The request is stored even when nothing can play yet; OpenDevice passes these fields back in
  // here.
  musicAsked_ = true;
  musicClip_ = clip;
  musicLoop_ = loop;
  musicVolume_ = volume;
  if (!deviceOpen_) {
    if (!musicFiles_.count(clip)) LogOnce("Sound music '" + clip + "' is not in sounds.json");
    return;
  }
  // Loaded before the halt, so a clip that cannot be loaded leaves the current music playing.
  Mix_Music* music = Music(clip);
  if (!music) return;
  Mix_HaltMusic();
  Mix_VolumeMusic(MixVolume(volume));
  // For SDL_mixer -1 repeats without end and 1 plays the music once.
  if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) LogOnce("Music '" + clip + "' could not play: " + Mix_GetError());
}

void MixerAudio::StopMusic() {
  // Also keeps OpenDevice from starting music that was stopped before the device opened.
  musicAsked_ = false;
  if (deviceOpen_) Mix_HaltMusic();
}

void MixerAudio::SetMusicVolume(float volume) {
  musicVolume_ = volume;
  if (deviceOpen_) Mix_VolumeMusic(MixVolume(volume));
}

// Without a device, music counts as playing from the request until StopMusic, even when it was not
// asked to loop.
bool MixerAudio::isMusicPlaying() const { return deviceOpen_ ? Mix_PlayingMusic() != 0 : musicAsked_; }

int MixerAudio::channelsPlaying() const { return deviceOpen_ ? Mix_Playing(-1) : 0; }

std::unique_ptr<engine::AudioService> CreateMixerAudio(const std::string& assetDir) {
  auto mixer = std::make_unique<MixerAudio>(assetDir);
  // If the device did not open, the mixer is destroyed on return, which also shuts down any audio
  // subsystem it had started.
  if (mixer->deviceOpen()) return mixer;
  return std::make_unique<headless::RecordingAudio>();
}

}  // namespace sdl
