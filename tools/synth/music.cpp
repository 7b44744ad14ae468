// Background music: twelve bars at 80 bpm (36 s) of soft pads, a round bass, a bell-like
// melody and light percussion.
//
// Seamless looping: every note is rendered into a buffer one loop long plus room for tails,
// and whatever rings past the loop end is folded back onto its start, exactly as it would
// overlap the next pass. The echo and room then run over two passes and keep the second,
// so their tails from the end are also present at the start. Finally the loop is turned a few
// milliseconds so that the file starts on a zero crossing: the very first play then starts
// without a click, and the seam stays exactly as continuous as any other point of the loop.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "effects.h"
#include "envelope.h"
#include "filters.h"
#include "instruments.h"
#include "noise.h"
#include "oscillator.h"
#include "reverb.h"

namespace synth {
namespace {

constexpr double kBeat = 0.75;  // s, 80 beats per minute
constexpr double kBar = 4 * kBeat;
constexpr int kBars = 12;
constexpr double kLoopSeconds = kBars * kBar;
constexpr double kTailSeconds = 4.0;

// Chords by bar: bass root then the pad's notes (MIDI).
struct Chord {
  int root;
  int pad[4];
};
constexpr Chord kC{36, {55, 59, 64, 67}};   // Cmaj7
constexpr Chord kAm{33, {55, 57, 60, 64}};  // Am7
constexpr Chord kF{29, {57, 60, 64, 65}};   // Fmaj7
constexpr Chord kG{31, {55, 59, 62, 69}};   // G add9
constexpr Chord kEm{28, {55, 59, 62, 64}};  // Em7
constexpr Chord kProgression[kBars] = {kC, kAm, kF, kG, kC, kAm, kF, kG, kAm, kEm, kF, kG};

struct Note {
  int bar;
  double beat;    // offset in the bar
  int pitch;      // MIDI
  double beats;   // length
};
// Phrase A, its answer A', then a lift B that leads back to the top.
constexpr Note kMelody[] = {
    {0, 0, 76, 1.5}, {0, 1.5, 79, 0.5}, {0, 2, 76, 1}, {0, 3, 74, 1},
    {1, 0, 72, 2}, {1, 2, 69, 1}, {1, 3, 72, 1},
    {2, 0, 69, 1.5}, {2, 1.5, 72, 0.5}, {2, 2, 74, 1}, {2, 3, 76, 1},
    {3, 0, 74, 3},
    {4, 0, 76, 1.5}, {4, 1.5, 79, 0.5}, {4, 2, 81, 1}, {4, 3, 79, 1},
    {5, 0, 76, 2}, {5, 2, 72, 1}, {5, 3, 74, 1},
    {6, 0, 72, 1}, {6, 1, 69, 1}, {6, 2, 72, 1}, {6, 3, 77, 1},
    {7, 0, 76, 1}, {7, 1, 74, 3},
    {8, 0, 72, 1}, {8, 1, 76, 1}, {8, 2, 81, 2},
    {9, 0, 79, 1.5}, {9, 1.5, 76, 0.5}, {9, 2, 71, 2},
    {10, 0, 72, 1}, {10, 1, 77, 1}, {10, 2, 81, 1}, {10, 3, 79, 1},
    {11, 0, 79, 1}, {11, 1, 77, 1}, {11, 2, 74, 2},
};

double barStart(int bar) { return bar * kBar; }

// Warm pad: two detuned saws and a triangle under a gently breathing low-pass.
void addPadNote(Clip& bus, double start, double hz, double gate, double gain) {
  const Adsr env{0.9, 1.2, 0.8, 0.8};
  Oscillator a(bus.sampleRate, 0.1), b(bus.sampleRate, 0.6), c(bus.sampleRate, 0.3);
  OnePole tone(bus.sampleRate, 900);
  OnePole tone2(bus.sampleRate, 900);
  const std::size_t first = bus.indexAt(start);
  const std::size_t count = bus.indexAt(env.end(gate));
  for (std::size_t i = 0; i < count; ++i) {
    const double t = bus.timeAt(i);
    const double cutoff = 700.0 + 250.0 * sineCycles(0.11 * (start + t));
    tone.setCutoff(cutoff);
    tone2.setCutoff(cutoff);
    const double raw = a.next(hz * 1.0035, Wave::Saw) + b.next(hz / 1.0035, Wave::Saw) + 1.2 * c.next(hz, Wave::Triangle);
    bus.add(first + i, gain * env.at(t, gate) * tone2.lowpass(tone.lowpass(raw)));
  }
}

// Round bass: sine with a little triangle for definition on small speakers.
void addBassNote(Clip& bus, double start, double hz, double gate, double gain) {
  const Adsr env{0.02, 0.4, 0.55, 0.25};
  Oscillator a(bus.sampleRate), b(bus.sampleRate);
  const std::size_t first = bus.indexAt(start);
  const std::size_t count = bus.indexAt(env.end(gate));
  for (std::size_t i = 0; i < count; ++i) {
    const double t = bus.timeAt(i);
    bus.add(first + i, gain * env.at(t, gate) * (a.next(hz, Wave::Sine) + 0.25 * b.next(hz * 2.0, Wave::Triangle)));
  }
}

// Soft electric-piano bell: a two-operator FM voice whose brightness fades after the strike.
void addMelodyNote(Clip& bus, double start, double hz, double gate, double gain) {
  const Adsr env{0.006, 0.5, 0.45, 0.35};
  Oscillator modulator(bus.sampleRate);
  double carrierPhase = 0.0;
  const std::size_t first = bus.indexAt(start);
  const std::size_t count = bus.indexAt(env.end(gate));
  for (std::size_t i = 0; i < count; ++i) {
    const double t = bus.timeAt(i);
    const double index = 0.3 + 1.4 * std::exp(-t / 0.25);
    const double mod = index * modulator.next(hz, Wave::Sine);
    const double v = sineCycles(carrierPhase + mod / (2.0 * std::numbers::pi));
    carrierPhase += hz / bus.sampleRate;
    carrierPhase -= std::floor(carrierPhase);
    bus.add(first + i, gain * env.at(t, gate) * v);
  }
}

void renderChords(Clip& pads, Clip& bass) {
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kProgression[bar];
    for (int note : chord.pad) addPadNote(pads, barStart(bar), midiToHz(note), kBar, 0.05);
    const double bassHz = midiToHz(chord.root + 12);
    addBassNote(bass, barStart(bar), bassHz, 1.3, 0.32);
    addBassNote(bass, barStart(bar) + 2 * kBeat, bassHz, 1.3, 0.26);
  }
}

void renderMelody(Clip& lead) {
  for (const Note& n : kMelody)
    addMelodyNote(lead, barStart(n.bar) + n.beat * kBeat, midiToHz(n.pitch), n.beats * kBeat * 0.92, 0.2);
}

void renderPercussion(Clip& drums) {
  Rng rng(0xD2D2);
  for (int bar = 0; bar < kBars; ++bar) {
    const double at = barStart(bar);
    // Soft kick on 1 and 3; the first four bars stay lighter.
    const double kick = bar < 4 ? 0.25 : 0.4;
    addThump(drums, at, 110, 48, 0.03, 0.12, kick);
    addThump(drums, at + 2 * kBeat, 110, 48, 0.03, 0.12, kick * 0.8);
    // Brushed snare on 2 and 4.
    addNoiseBurst(drums, rng, at + kBeat, 1900, 0.8, 0.004, 0.05, 0.12);
    addNoiseBurst(drums, rng, at + 3 * kBeat, 1900, 0.8, 0.004, 0.05, 0.12);
    // Shaker on the eighths, leaning on the off-beats.
    for (int eighth = 0; eighth < 8; ++eighth) {
      const double level = eighth % 2 == 1 ? 0.09 : 0.05;
      addNoiseBurst(drums, rng, at + eighth * kBeat / 2, 6500, 1.5, 0.006, 0.022, level);
    }
  }
}

// Folds the part of the buffer past the loop end back onto the start.
Clip foldIntoLoop(const Clip& rendered, std::size_t loopLength) {
  Clip loop(rendered.sampleRate, 0.0);
  loop.samples.assign(rendered.samples.begin(), rendered.samples.begin() + static_cast<std::ptrdiff_t>(loopLength));
  for (std::size_t i = loopLength; i < rendered.size(); ++i) loop.samples[i % loopLength] += rendered.samples[i];
  return loop;
}

// Runs an effect over two passes of a loop and keeps the second, so the effect's state at
// the start of the result is what it would be after a full pass.
template <typename Effect>
Clip processLooped(const Clip& loop, Effect effect) {
  Clip out = loop;
  const std::size_t n = loop.size();
  for (std::size_t i = 0; i < 2 * n; ++i) {
    const double y = effect(loop.samples[i % n]);
    if (i >= n) out.samples[i - n] = static_cast<float>(y);
  }
  return out;
}

// Turns the loop so it starts at the quietest sign change within `window` seconds before the
// downbeat. The content and its seam are unchanged; only where the file begins moves.
Clip startOnZeroCrossing(const Clip& loop, double window) {
  const std::size_t n = loop.size();
  const std::size_t search = std::min(n - 1, loop.indexAt(window));
  std::size_t best = 0;
  double bestLevel = 1e9;
  for (std::size_t back = 0; back <= search; ++back) {
    const std::size_t at = (n - back) % n;
    const double before = loop.samples[(at + n - 1) % n];
    const double after = loop.samples[at];
    const bool crosses = (before < 0.0) != (after < 0.0);
    const double level = std::fabs(before) + std::fabs(after);
    if (crosses && level < bestLevel) {
      bestLevel = level;
      best = at;
    }
  }
  Clip turned = loop;
  for (std::size_t i = 0; i < n; ++i) turned.samples[i] = loop.samples[(best + i) % n];
  return turned;
}

}  // namespace

Clip renderBackgroundMusic() {
  const double renderSeconds = kLoopSeconds + kTailSeconds;
  Clip pads(kEffectRate, renderSeconds), bass(kEffectRate, renderSeconds), lead(kEffectRate, renderSeconds),
      drums(kEffectRate, renderSeconds);
  renderChords(pads, bass);
  renderMelody(lead);
  renderPercussion(drums);

  const std::size_t loopLength = pads.indexAt(kLoopSeconds);
  const Clip padLoop = foldIntoLoop(pads, loopLength);
  const Clip bassLoop = foldIntoLoop(bass, loopLength);
  const Clip leadLoop = foldIntoLoop(lead, loopLength);
  const Clip drumLoop = foldIntoLoop(drums, loopLength);

  // Dotted-eighth echo on the melody.
  const std::size_t echoDelay = lead.indexAt(0.75 * kBeat);
  std::vector<double> echoLine(echoDelay, 0.0);
  std::size_t echoPos = 0;
  OnePole echoTone(kEffectRate, 2500);
  const Clip leadWithEcho = processLooped(leadLoop, [&](double x) {
    const double delayed = echoLine[echoPos];
    echoLine[echoPos] = x + 0.35 * echoTone.lowpass(delayed);
    echoPos = (echoPos + 1) % echoLine.size();
    return x + 0.3 * delayed;
  });

  Clip dry(kEffectRate, 0.0);
  dry.samples.resize(loopLength);
  for (std::size_t i = 0; i < loopLength; ++i)
    dry.samples[i] = padLoop.samples[i] + bassLoop.samples[i] + leadWithEcho.samples[i] + drumLoop.samples[i];

  Reverb room(kEffectRate, 0.84, 0.45);
  const Clip wet = processLooped(dry, [&](double x) { return x + 0.3 * room.process(x); });
  return startOnZeroCrossing(wet, 0.012);
}

}  // namespace synth
