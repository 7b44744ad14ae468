/*
 * Sizes, mixes, fades and scales sample buffers, turning times into indices by rounding to the
 * nearest sample.
 */
#include "clip.h"

#include <algorithm>
#include <cmath>

namespace synth {

// A negative length gives an empty clip; 0.5 s at 22050 Hz gives 11025 samples.
Clip::Clip(int rate, double seconds)
    : sampleRate(rate), samples(static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * rate)), 0.0f) {}

std::size_t Clip::indexAt(double seconds) const {
  if (seconds <= 0.0) return 0;
  return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

void mixInto(Clip& target, const Clip& source, double atSeconds, double gain) {
  const std::size_t offset = target.indexAt(atSeconds);
  // Source samples that fall past the target's end are dropped by add, so the target never grows.
  for (std::size_t i = 0; i < source.size(); ++i) target.add(offset + i, gain * source.samples[i]);
}

void fadeEdges(Clip& clip, double fadeInSeconds, double fadeOutSeconds) {
  const std::size_t n = clip.size();
  // Limiting each ramp to the clip's length keeps both loops in bounds; on a short clip the ramps
  // overlap and multiply.
  const std::size_t fadeIn = std::min(n, clip.indexAt(fadeInSeconds));
  const std::size_t fadeOut = std::min(n, clip.indexAt(fadeOutSeconds));
  for (std::size_t i = 0; i < fadeIn; ++i) clip.samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
  // The last sample lands exactly on zero.
  for (std::size_t i = 0; i < fadeOut; ++i)
    clip.samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
}

double peakOf(const Clip& clip) {
  double peak = 0.0;
  for (float s : clip.samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  return peak;
}

void normalizePeak(Clip& clip, double peakDbfs) {
  const double peak = peakOf(clip);
  // Silence has no peak to divide by.
  if (peak <= 0.0) return;
  // -1 dBFS is about 0.891, so a peak of 0.5 gets a gain of about 1.78.
  const double gain = std::pow(10.0, peakDbfs / 20.0) / peak;
  for (float& s : clip.samples) s = static_cast<float>(s * gain);
}

}  // namespace synth
