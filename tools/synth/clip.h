#pragma once
// A mono clip of float samples (nominal range -1..1) and the small whole-clip operations
// every recipe ends with: mixing, edge fades and peak normalisation.

#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kEffectRate = 22050;  // Hz; effects and music share it (size over fidelity)

struct Clip {
  int sampleRate = kEffectRate;  // Hz
  std::vector<float> samples;

  Clip(int rate, double seconds);

  std::size_t size() const { return samples.size(); }
  double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
  // Sample index for a time in seconds (clamped at 0; may be past the end).
  std::size_t indexAt(double seconds) const;
  double timeAt(std::size_t index) const { return static_cast<double>(index) / sampleRate; }
  // Adds v at index i; writes past the end are dropped so recipes need no bounds checks.
  void add(std::size_t i, double v) {
    if (i < samples.size()) samples[i] += static_cast<float>(v);
  }
};

// Adds `source` scaled by `gain` into `target` starting at `atSeconds`.
void mixInto(Clip& target, const Clip& source, double atSeconds, double gain);

// Linear ramps over the first and last samples, so a clip never starts or stops on a jump.
void fadeEdges(Clip& clip, double fadeInSeconds, double fadeOutSeconds);

// Largest absolute sample value.
double peakOf(const Clip& clip);

// Scales the clip so its peak sits at `peakDbfs` (for example -1.0). A silent clip stays silent.
void normalizePeak(Clip& clip, double peakDbfs);

}  // namespace synth
