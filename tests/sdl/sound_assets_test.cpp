// The shipped sound clips: assets/sounds.json names every clip the sound manager plays and
// the music, and each file must load through SDL as a clean, audible clip of a sensible
// length. These catch a missing or renamed file, a broken render (silence, clipping, a click
// at the start or end), a music loop that jumps at its seam, and a clip pasted over another.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = LATERAL_ASSET_DIR;

// The sound manager's list, slot 0 to 21.
const std::array<const char*, 22> kEffectNames = {
    "correct",     "fail",       "winner",    "coin",      "skip",       "pop",      "evidence",
    "evidence_screen", "woman_scream", "cat",   "phone_call", "lightning", "wind",     "gun",
    "car_horn",    "door_crash", "wolf",      "bear",      "light_switch", "punch",  "clock",
    "wheel_spin"};
const char* const kMusicName = "background";

struct LoadedClip {
  std::string name;
  bool music = false;
  fs::path path;
  std::string loadError;  // empty when SDL loaded it
  SDL_AudioSpec spec{};
  std::vector<std::int16_t> samples;  // only filled for mono 16-bit clips

  double seconds() const { return spec.freq > 0 ? static_cast<double>(samples.size()) / spec.freq : 0.0; }
};

nlohmann::json readManifest() {
  std::ifstream in(kAssets / "sounds.json");
  if (!in) return nullptr;
  return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

LoadedClip loadClip(const std::string& name, bool music, const std::string& relative) {
  LoadedClip clip;
  clip.name = name;
  clip.music = music;
  clip.path = kAssets / relative;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(clip.path.string().c_str(), &clip.spec, &buffer, &length)) {
    clip.loadError = SDL_GetError();
    return clip;
  }
  if (clip.spec.format == AUDIO_S16LSB && clip.spec.channels == 1) {
    clip.samples.resize(length / 2);
    for (std::size_t i = 0; i < clip.samples.size(); ++i)
      clip.samples[i] = static_cast<std::int16_t>(buffer[2 * i] | (buffer[2 * i + 1] << 8));
  }
  SDL_FreeWAV(buffer);
  return clip;
}

int peakOf(const std::vector<std::int16_t>& s) {
  int peak = 0;
  for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

double rmsOf(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

double dbfs(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-9) / 32768.0); }

// A rough picture of a clip: its loudness contour and its brightness (zero crossings) over
// sixteen equal slices, plus its length. Two renders of the same sound give nearly the same
// signature whatever their gain; different sounds do not.
struct Signature {
  static constexpr int kSlices = 16;
  std::array<double, kSlices> loudness{};  // relative to the loudest slice
  std::array<double, kSlices> crossings{}; // fraction of samples that change sign
  double seconds = 0.0;
};

Signature signatureOf(const LoadedClip& clip) {
  Signature sig;
  sig.seconds = clip.seconds();
  const std::size_t n = clip.samples.size();
  double loudest = 0.0;
  for (int k = 0; k < Signature::kSlices; ++k) {
    const std::size_t from = n * k / Signature::kSlices;
    const std::size_t to = n * (k + 1) / Signature::kSlices;
    sig.loudness[k] = rmsOf(clip.samples, from, to);
    loudest = std::max(loudest, sig.loudness[k]);
    int changes = 0;
    for (std::size_t i = from + 1; i < to; ++i) changes += (clip.samples[i - 1] < 0) != (clip.samples[i] < 0);
    sig.crossings[k] = to > from ? static_cast<double>(changes) / static_cast<double>(to - from) : 0.0;
  }
  for (double& l : sig.loudness) l = loudest > 0.0 ? l / loudest : 0.0;
  return sig;
}

// 0 for identical signatures; grows with any difference in length, contour or brightness.
double distance(const Signature& a, const Signature& b) {
  double d = std::fabs(std::log2(a.seconds / b.seconds));
  for (int k = 0; k < Signature::kSlices; ++k) {
    d += std::fabs(a.loudness[k] - b.loudness[k]) / Signature::kSlices;
    d += std::fabs(std::log2((a.crossings[k] + 1e-3) / (b.crossings[k] + 1e-3))) / Signature::kSlices;
  }
  return d;
}

std::uint64_t fingerprint(const std::vector<std::int16_t>& s) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (std::int16_t v : s) {
    h = (h ^ static_cast<std::uint16_t>(v)) * 1099511628211ull;
  }
  return h;
}

class SoundAssets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    manifest_ = readManifest();
    clips_.clear();
    if (!manifest_.is_object()) return;
    for (const char* section : {"effects", "music"}) {
      if (!manifest_.contains(section) || !manifest_[section].is_object()) continue;
      for (const auto& [name, path] : manifest_[section].items())
        if (path.is_string()) clips_.push_back(loadClip(name, section == std::string("music"), path.get<std::string>()));
    }
  }

  static nlohmann::json manifest_;
  static std::vector<LoadedClip> clips_;
};

nlohmann::json SoundAssets::manifest_;
std::vector<LoadedClip> SoundAssets::clips_;

TEST_F(SoundAssets, ManifestNamesEverySoundManagerClipAndTheMusic) {
  ASSERT_TRUE(manifest_.is_object()) << "cannot read or parse " << (kAssets / "sounds.json");
  ASSERT_TRUE(manifest_.contains("effects") && manifest_["effects"].is_object());
  ASSERT_TRUE(manifest_.contains("music") && manifest_["music"].is_object());
  for (const char* name : kEffectNames) {
    ASSERT_TRUE(manifest_["effects"].contains(name)) << "no effect \"" << name << "\"";
    EXPECT_TRUE(manifest_["effects"][name].is_string()) << name;
  }
  EXPECT_EQ(manifest_["effects"].size(), kEffectNames.size()) << "effects the sound manager has no slot for";
  ASSERT_TRUE(manifest_["music"].contains(kMusicName));
  EXPECT_TRUE(manifest_["music"][kMusicName].is_string());
}

TEST_F(SoundAssets, PathsAreRelativeAndStayInsideTheAssetFolder) {
  ASSERT_FALSE(clips_.empty());
  const fs::path root = fs::weakly_canonical(kAssets);
  for (const LoadedClip& clip : clips_) {
    SCOPED_TRACE(clip.name);
    const fs::path relative = fs::relative(clip.path, kAssets);
    EXPECT_FALSE(relative.is_absolute());
    const fs::path resolved = fs::weakly_canonical(clip.path);
    const auto mismatch = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    EXPECT_TRUE(mismatch.first == root.end()) << clip.path << " leaves " << root;
  }
}

TEST_F(SoundAssets, EveryClipLoadsAsMonoSixteenBitWav) {
  ASSERT_EQ(clips_.size(), kEffectNames.size() + 1);
  for (const LoadedClip& clip : clips_) {
    SCOPED_TRACE(clip.name);
    ASSERT_TRUE(clip.loadError.empty()) << clip.path << ": " << clip.loadError;
    EXPECT_EQ(clip.spec.format, AUDIO_S16LSB);
    EXPECT_EQ(clip.spec.channels, 1);
    EXPECT_TRUE(clip.spec.freq == 22050 || clip.spec.freq == 44100) << clip.spec.freq;
  }
}

TEST_F(SoundAssets, LengthsFitTheirUse) {
  for (const LoadedClip& clip : clips_) {
    SCOPED_TRACE(clip.name);
    ASSERT_FALSE(clip.samples.empty());
    if (clip.music) {
      EXPECT_GE(clip.seconds(), 20.0);
      EXPECT_LE(clip.seconds(), 60.0);
    } else {
      EXPECT_GE(clip.seconds(), 0.05);
      EXPECT_LE(clip.seconds(), 4.0);
    }
  }
}

TEST_F(SoundAssets, ClipsAreAudibleAndNotClipped) {
  for (const LoadedClip& clip : clips_) {
    SCOPED_TRACE(clip.name);
    ASSERT_FALSE(clip.samples.empty());
    const int peak = peakOf(clip.samples);
    EXPECT_GT(dbfs(peak), -6.0) << "far below the -1 dBFS the clips are mastered to";
    EXPECT_LT(peak, 32767) << "samples at full scale: the render clipped";
    EXPECT_GT(dbfs(rmsOf(clip.samples, 0, clip.samples.size())), -40.0) << "practically silent";
  }
}

TEST_F(SoundAssets, EffectsStartAndEndAtSilence) {
  // A clip that starts or stops on a large sample value clicks every time it plays.
  const int quiet = 32768 / 100;
  for (const LoadedClip& clip : clips_) {
    if (clip.music) continue;
    SCOPED_TRACE(clip.name);
    ASSERT_FALSE(clip.samples.empty());
    EXPECT_LE(std::abs(clip.samples.front()), quiet);
    EXPECT_LE(std::abs(clip.samples.back()), quiet);
  }
}

TEST_F(SoundAssets, MusicLoopJoinsWithoutAJump) {
  const auto music = std::find_if(clips_.begin(), clips_.end(), [](const LoadedClip& c) { return c.music; });
  ASSERT_NE(music, clips_.end());
  const std::vector<std::int16_t>& s = music->samples;
  ASSERT_GT(s.size(), 1000u);
  // The step from the last sample back to the first must look like an ordinary step of the
  // track, not like a cut: compare it with the larger steps around the seam. (A cut that
  // happens to land on matching values slips through; the common ones do not.)
  std::vector<int> steps;
  for (std::size_t i = 1; i < 500; ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
  for (std::size_t i = s.size() - 500; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
  std::sort(steps.begin(), steps.end());
  const int usualStep = steps[steps.size() * 95 / 100];
  EXPECT_LE(std::abs(s.front() - s.back()), std::max(usualStep, 32)) << "the loop seam jumps";
  // And the level either side of the seam is comparable (no drop-out before the restart).
  const std::size_t quarterSecond = static_cast<std::size_t>(music->spec.freq) / 4;
  const double before = dbfs(rmsOf(s, s.size() - quarterSecond, s.size()));
  const double after = dbfs(rmsOf(s, 0, quarterSecond));
  EXPECT_NEAR(before, after, 12.0);
  // The very first play starts from silence, so the first sample must be quiet too.
  EXPECT_LE(std::abs(s.front()), 32768 / 50);
}

TEST_F(SoundAssets, NoTwoClipsAreAlike) {
  std::map<std::uint64_t, std::string> seen;
  std::vector<std::pair<std::string, Signature>> signatures;
  for (const LoadedClip& clip : clips_) {
    ASSERT_FALSE(clip.samples.empty()) << clip.name;
    const auto [it, fresh] = seen.emplace(fingerprint(clip.samples), clip.name);
    EXPECT_TRUE(fresh) << clip.name << " is the same recording as " << it->second;
    signatures.emplace_back(clip.name, signatureOf(clip));
  }
  // Loose on purpose: a copy at another gain scores 0 and one with 5% of its tail trimmed
  // about 0.17, while the closest pair of genuinely different clips sits well above 0.5.
  for (std::size_t i = 0; i < signatures.size(); ++i)
    for (std::size_t j = i + 1; j < signatures.size(); ++j)
      EXPECT_GT(distance(signatures[i].second, signatures[j].second), 0.3)
          << signatures[i].first << " and " << signatures[j].first << " sound nearly the same";
}

}  // namespace
