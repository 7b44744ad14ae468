// lateral_synth: renders the game's sound effects and music.
//
//   lateral_synth <assets dir>
//
// Writes <assets dir>/sounds/*.wav and <assets dir>/sounds.json (clip name -> file), and
// prints one line per clip with its length and level so a change is easy to eyeball.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "catalogue.h"
#include "wav_writer.h"

namespace {

double rmsDbfs(const synth::Clip& clip) {
  double sum = 0.0;
  for (float s : clip.samples) sum += static_cast<double>(s) * s;
  const double rms = clip.size() ? std::sqrt(sum / clip.size()) : 0.0;
  return rms > 0.0 ? 20.0 * std::log10(rms) : -200.0;
}

// Renders and writes one clip; returns false (after printing why) on failure.
bool writeClip(const synth::Recipe& recipe, const std::filesystem::path& soundsDir) {
  const synth::Clip clip = synth::renderFinished(recipe);
  const std::filesystem::path path = soundsDir / std::string(recipe.fileName);
  const std::string error = synth::writeWav(clip, path);
  if (!error.empty()) {
    std::fprintf(stderr, "lateral_synth: %s\n", error.c_str());
    return false;
  }
  std::printf("%-16s %6.2f s  rms %6.1f dBFS  %s\n", std::string(recipe.name).c_str(), clip.seconds(), rmsDbfs(clip),
              path.string().c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lateral_synth <assets dir>\n");
    return 2;
  }
  const std::filesystem::path assets = argv[1];
  const std::filesystem::path soundsDir = assets / "sounds";
  std::error_code ec;
  std::filesystem::create_directories(soundsDir, ec);
  if (ec) {
    std::fprintf(stderr, "lateral_synth: cannot create %s: %s\n", soundsDir.string().c_str(), ec.message().c_str());
    return 1;
  }

  // Written in slot order, so the file reads like the sound manager's list.
  nlohmann::ordered_json manifest;
  bool ok = true;
  for (const synth::Recipe& recipe : synth::effectRecipes()) {
    ok = writeClip(recipe, soundsDir) && ok;
    manifest["effects"][std::string(recipe.name)] = "sounds/" + std::string(recipe.fileName);
  }
  const synth::Recipe& music = synth::musicRecipe();
  ok = writeClip(music, soundsDir) && ok;
  manifest["music"][std::string(music.name)] = "sounds/" + std::string(music.fileName);

  const std::filesystem::path manifestPath = assets / "sounds.json";
  std::ofstream out(manifestPath, std::ios::trunc);
  out << manifest.dump(2) << '\n';
  out.close();
  if (!out) {
    std::fprintf(stderr, "lateral_synth: failed writing %s\n", manifestPath.string().c_str());
    return 1;
  }
  return ok ? 0 : 1;
}
