/*
 * Layers short struck and noisy sounds into a clip, adding samples from an index worked out from
 * the start time. Each call builds its own oscillators or filters, so sounds share no state beyond
 * the clip and, for the noisy ones, the caller's Rng. Because that generator advances with use,
 * reordering calls changes the noise each sound receives.
 */
#include "instruments.h"

#include <cmath>

#include "envelope.h"
#include "filters.h"
#include "oscillator.h"

namespace synth {
namespace {

// Where a decaying sound has fallen below -80 dB and can stop being computed.
double audibleLength(double tau) { return 9.2 * tau; }

}  // namespace

void addBell(Clip& clip, double start, double hz, double decay, double gain, std::span<const Partial> partials) {
  const std::size_t first = clip.indexAt(start);
  // The length comes from the unscaled decay, so a partial with decayScale above 1 would be cut
  // off while still audible.
  const std::size_t count = clip.indexAt(audibleLength(decay) + 0.002);
  for (const Partial& p : partials) {
    const double partialHz = hz * p.ratio;
    if (partialHz >= 0.45 * clip.sampleRate) continue;  // would alias
    Oscillator osc(clip.sampleRate);
    const double tau = decay * p.decayScale;
    for (std::size_t i = 0; i < count; ++i) {
      const double t = clip.timeAt(i);
      clip.add(first + i, gain * p.amplitude * strike(t, 0.002, tau) * osc.next(partialHz, Wave::Sine));
    }
  }
}

void addClick(Clip& clip, Rng& rng, double start, double hz, double q, double tau, double gain) {
  Biquad ring(clip.sampleRate, Biquad::Kind::Bandpass, hz, q);
  // A ratio of 2.8 is close to one and a half octaves: a 3100 Hz click gets a body near 1107 Hz.
  Biquad body(clip.sampleRate, Biquad::Kind::Bandpass, hz / 2.8, q * 0.6);
  const std::size_t first = clip.indexAt(start);
  const std::size_t count = clip.indexAt(audibleLength(tau) + 0.004);
  // The extra sample guarantees some excitation even if a millisecond converts to index 0.
  const std::size_t tick = clip.indexAt(0.001) + 1;
  for (std::size_t i = 0; i < count; ++i) {
    const double excitation = i < tick ? rng.bipolar() : 0.0;
    const double t = clip.timeAt(i);
    // The resonators ring on their own; the envelope only shortens them to `tau`.
    const double v = ring.process(excitation) * 3.0 + body.process(excitation) * 1.5;
    clip.add(first + i, gain * v * std::exp(-t / tau));
  }
}

void addThump(Clip& clip, double start, double fromHz, double toHz, double sweepTau, double decayTau, double gain) {
  Oscillator osc(clip.sampleRate);
  const std::size_t first = clip.indexAt(start);
  const std::size_t count = clip.indexAt(audibleLength(decayTau));
  for (std::size_t i = 0; i < count; ++i) {
    const double t = clip.timeAt(i);
    // The sweep closes about 63% of the gap per sweepTau: from 160 towards 45 Hz with 0.025 s, it
    // is near 87 Hz after 25 ms.
    const double hz = toHz + (fromHz - toHz) * std::exp(-t / sweepTau);
    clip.add(first + i, gain * strike(t, 0.0015, decayTau) * osc.next(hz, Wave::Sine));
  }
}

void addNoiseBurst(Clip& clip, Rng& rng, double start, double hz, double q, double attack, double tau, double gain) {
  Biquad band(clip.sampleRate, Biquad::Kind::Bandpass, hz, q);
  const std::size_t first = clip.indexAt(start);
  // The attack is added because strike() starts decaying only once it ends.
  const std::size_t count = clip.indexAt(attack + audibleLength(tau));
  for (std::size_t i = 0; i < count; ++i) {
    const double t = clip.timeAt(i);
    clip.add(first + i, gain * strike(t, attack, tau) * band.process(rng.bipolar()));
  }
}

// Twelve notes double the frequency: 79 gives about 784 Hz, 91 about 1568 Hz.
double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

}  // namespace synth
