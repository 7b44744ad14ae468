// Sound through SDL_mixer on SDL's dummy audio driver: effects overlap without running out of
// channels, missing or broken clips are logged once and never stop the game, and without any audio
// device the game gets a recording stand-in.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/engine/log.h"
#include "platform/headless/recording_audio.h"
#include "platform/sdl/frontend.h"
#include "platform/sdl/mixer_audio.h"

namespace {

namespace fs = std::filesystem;

// A mono 8-bit WAV of a quiet tone: long enough that nothing ends while a test looks at it.
void WriteWav(const fs::path& path, int seconds) {
  // One byte per sample, so `samples` is also the size of the data in bytes: 20 seconds make
  // 160000.
  const uint32_t rate = 8000, samples = rate * seconds;
  std::ofstream out(path, std::ios::binary);
  // Writes the bytes as they lie in memory, which matches WAV's little-endian fields on a
  // little-endian machine.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
  // the data chunk's header, then the samples.
  u32(36 + samples);
  out << "WAVEfmt ";
  u32(16); u16(1); u16(1); u32(rate); u32(rate); u16(1); u16(8);
  out << "data";
  u32(samples);
  // 8-bit WAV samples are unsigned with silence at 128, so the tone swings between about 108 and
  // 148.
  for (uint32_t i = 0; i < samples; ++i) out.put(static_cast<char>(128 + 20 * std::sin(i * 0.3)));
}

class MixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be set before a test builds its mixer, because the driver is chosen when audio is
    // opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The process id keeps test processes running side by side out of each other's files.
    dir_ = fs::path(::testing::TempDir()) / ("mixer_audio_assets_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "sounds");
    WriteWav(dir_ / "sounds" / "beep.wav", 20);
    WriteWav(dir_ / "sounds" / "tune.wav", 20);
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // mixer reads it.
    std::ofstream(dir_ / "sounds" / "broken.wav") << "not a sound";
    std::ofstream(dir_ / "sounds.json") << R"({
      "effects": { "beep": "sounds/beep.wav", "broken": "sounds/broken.wav", "escape": "../outside.wav" },
      "music": { "tune": "sounds/tune.wav" }
    })";
    engine::Debug::SetEcho(false);
    // The log is shared by the whole process; clearing it lets each test count from zero.
    engine::Debug::ClearLines();
  }

  static int LinesMentioning(const std::string& words) {
    int n = 0;
    for (const std::string& line : engine::Debug::Lines()) n += line.find(words) != std::string::npos ? 1 : 0;
    return n;
  }

  fs::path dir_;
};

TEST_F(MixerAudioTest, OverlappingEffectsEachGetAChannel) {
  sdl::MixerAudio audio(dir_.string());
  ASSERT_TRUE(audio.deviceOpen());
  // The clips last 20 seconds, so all of them are still playing when the channels are counted.
  for (int i = 0; i < 20; ++i) audio.PlayOneShot("beep", 0.5f);
  EXPECT_EQ(audio.channelsPlaying(), 20) << "effects were cut or refused";
  // More than the first allocation: the mixer grows instead of dropping sounds.
  for (int i = 0; i < 30; ++i) audio.PlayOneShot("beep", 1);
  EXPECT_EQ(audio.channelsPlaying(), 50);
  EXPECT_EQ(audio.playedEffects().size(), 50u);
}

TEST_F(MixerAudioTest, MissingAndBrokenClipsAreRecordedAndLoggedOnce) {
  sdl::MixerAudio audio(dir_.string());
  // Counted before anything is played: the path is refused while the mixer is being built.
  EXPECT_EQ(LinesMentioning("'escape'"), 1) << "a clip outside the asset folder was accepted";
  for (int i = 0; i < 3; ++i) {
    audio.PlayOneShot("nope", 1);
    audio.PlayOneShot("broken", 1);
  }
  // Requests are recorded in order even when no sound comes of them.
  EXPECT_EQ(audio.playedEffects(), (std::vector<std::string>{"nope", "broken", "nope", "broken", "nope", "broken"}));
  EXPECT_EQ(LinesMentioning("'nope' is not in sounds.json"), 1);
  EXPECT_EQ(LinesMentioning("'broken'"), 1);
  EXPECT_EQ(audio.channelsPlaying(), 0);
  audio.PlayOneShot("escape", 1);
  EXPECT_EQ(audio.channelsPlaying(), 0);
}

TEST_F(MixerAudioTest, MusicLoopsUntilStoppedAndUnknownMusicStaysQuiet) {
  sdl::MixerAudio audio(dir_.string());
  audio.PlayMusic("tune", true, 0.5f);
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.SetMusicVolume(0.2f);
  // Passing -1 asks for the volume without changing it. Here 0.2 * 128 + 0.5 is 26.1, cut to 26.
  EXPECT_EQ(Mix_VolumeMusic(-1), static_cast<int>(0.2f * MIX_MAX_VOLUME + 0.5f));
  audio.StopMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.PlayMusic("silence", true, 1);
  EXPECT_FALSE(audio.isMusicPlaying());
  EXPECT_EQ(LinesMentioning("'silence' is not in sounds.json"), 1);
}

TEST_F(MixerAudioTest, ADeviceOpenedLaterStartsTheMusicAskedForMeanwhile) {
  // `false` leaves the device closed until OpenDevice.
  sdl::MixerAudio audio(dir_.string(), false);
  EXPECT_FALSE(audio.deviceOpen());
  audio.PlayOneShot("beep", 1);
  audio.PlayMusic("tune", true, 0.5f);
  audio.SetMusicVolume(0.25f);
  // Without a device this reports what the game asked for, not what can be heard.
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_EQ(audio.channelsPlaying(), 0);

  ASSERT_TRUE(audio.OpenDevice());
  EXPECT_TRUE(audio.OpenDevice()) << "a second call keeps the device";
  EXPECT_TRUE(Mix_PlayingMusic());
  // The later volume wins over the one given to PlayMusic: 0.25 gives 32, where 0.5 would give 64.
  EXPECT_EQ(Mix_VolumeMusic(-1), static_cast<int>(0.25f * MIX_MAX_VOLUME + 0.5f));
  EXPECT_EQ(audio.playedEffects(), std::vector<std::string>{"beep"});
  audio.PlayOneShot("beep", 1);
  EXPECT_EQ(audio.channelsPlaying(), 1) << "the early effect is over, not played late";

  sdl::MixerAudio stopped(dir_.string(), false);
  stopped.PlayMusic("tune", true, 1);
  stopped.StopMusic();
  // SDL_mixer has one music stream per process, so the first mixer's tune must end here or the
  // last check would see it playing.
  audio.StopMusic();
  ASSERT_TRUE(stopped.OpenDevice());
  EXPECT_FALSE(Mix_PlayingMusic()) << "music stopped before the device opened started anyway";
}

TEST_F(MixerAudioTest, WithoutADeviceTheGameGetsARecordingStandIn) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  std::unique_ptr<engine::AudioService> audio = sdl::CreateMixerAudio(dir_.string());
  // Restored before the first assertion, so a failure cannot leave the bad driver set for later
  // tests.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_NE(audio, nullptr);
  EXPECT_NE(dynamic_cast<headless::RecordingAudio*>(audio.get()), nullptr);
  audio->PlayOneShot("beep", 1);
  EXPECT_EQ(audio->playedEffects(), std::vector<std::string>{"beep"});
}

TEST_F(MixerAudioTest, WithAnAudioDeviceTheGameGetsTheMixer) {
  std::unique_ptr<engine::AudioService> audio = sdl::CreateMixerAudio(dir_.string());
  EXPECT_NE(dynamic_cast<sdl::MixerAudio*>(audio.get()), nullptr);
}

}  // namespace
