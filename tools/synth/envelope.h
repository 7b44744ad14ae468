#pragma once
// Amplitude envelopes, all evaluated from a time in seconds since the note started,
// so a recipe can compute them at any sample without carrying state.

namespace synth {

// Attack-decay-sustain-release. The gate is how long the note is held (seconds);
// the release starts from whatever level the envelope had at the gate's end.
struct Adsr {
  double attack = 0.01;   // s, linear rise to 1
  double decay = 0.1;     // s, exponential-ish fall to sustain (time constant)
  double sustain = 0.7;   // level 0..1 while held
  double release = 0.2;   // s, linear fall to 0 after the gate

  double at(double t, double gate) const;
  // Time after the start at which the envelope reaches 0 for good.
  double end(double gate) const { return gate + release; }
};

// Linear attack then exponential decay with time constant `tau`; 0 before the start.
double strike(double t, double attack, double tau);

// Smooth 0..1 ramp between edge0 and edge1 (clamped); used for swells and cross-fades.
double smoothstep(double edge0, double edge1, double x);

// Raised-cosine hump that is 0 outside [start, start + length] and 1 in its middle.
double hump(double t, double start, double length);

}  // namespace synth
