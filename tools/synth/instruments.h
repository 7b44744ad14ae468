#pragma once
// Building blocks several recipes share: struck bells, resonant clicks, falling thumps and
// filtered noise bursts. Each adds into a clip at a start time in seconds.

#include <cstdint>
#include <span>

#include "clip.h"
#include "noise.h"

namespace synth {

// One sine partial of a struck tone.
struct Partial {
  double ratio;       // frequency relative to the fundamental
  double amplitude;   // linear, relative to the fundamental
  double decayScale;  // this partial's decay time relative to the fundamental's
};

// Nearly harmonic: a soft glassy chime (right answer, music bells).
inline constexpr Partial kChimePartials[] = {{1.0, 1.0, 1.0}, {2.0, 0.35, 0.55}, {3.0, 0.12, 0.35}, {4.01, 0.05, 0.25}};
// Inharmonic, metallic: a small bell or glockenspiel bar (sparkles, telephone, clock).
inline constexpr Partial kMetalPartials[] = {{1.0, 1.0, 1.0}, {2.76, 0.45, 0.5}, {5.40, 0.22, 0.3}, {8.93, 0.1, 0.18}};

// A struck tone: a 2 ms attack then each partial decays with time constant decay * decayScale.
void addBell(Clip& clip, double start, double hz, double decay, double gain, std::span<const Partial> partials);

// A click: a 1 ms noise tick ringing a band-pass resonance at `hz` (quality `q`) and a second
// body resonance an octave and a half lower, decaying with time constant `tau`.
void addClick(Clip& clip, Rng& rng, double start, double hz, double q, double tau, double gain);

// A falling sine thump (kick, body hit): pitch slides from fromHz towards toHz with time
// constant sweepTau while the level decays with time constant decayTau.
void addThump(Clip& clip, double start, double fromHz, double toHz, double sweepTau, double decayTau, double gain);

// Noise through a band-pass (Q = q) around `hz`, with a linear attack and exponential decay.
void addNoiseBurst(Clip& clip, Rng& rng, double start, double hz, double q, double attack, double tau, double gain);

// Converts a MIDI note number to Hz (69 = A4 = 440 Hz).
double midiToHz(double note);

}  // namespace synth
