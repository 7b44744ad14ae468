/*
 * Computes each envelope level directly from the time, with Adsr::at reading the held curve twice:
 * live during the gate, then fixed at the gate's end as the level the release fades from.
 */
#include "envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

double heldLevel(const Adsr& e, double t) {
  if (t < e.attack) return e.attack > 0.0 ? t / e.attack : 1.0;
  const double sinceAttack = t - e.attack;
  // The floor on decay avoids 0 / 0 at the end of the attack when decay is zero.
  return e.sustain + (1.0 - e.sustain) * std::exp(-sinceAttack / std::max(e.decay, 1e-6));
}

}  // namespace

double Adsr::at(double t, double gate) const {
  if (t < 0.0) return 0.0;
  if (t < gate) return heldLevel(*this, t);
  const double sinceRelease = t - gate;
  if (sinceRelease >= release) return 0.0;
  // A gate shorter than the attack releases from a partial level: attack 0.9 with gate 0.45 starts
  // at 0.5.
  return heldLevel(*this, gate) * (1.0 - sinceRelease / release);
}

double strike(double t, double attack, double tau) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

double smoothstep(double edge0, double edge1, double x) {
  const double u = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return u * u * (3.0 - 2.0 * u);
}

double hump(double t, double start, double length) {
  const double u = (t - start) / length;
  if (u <= 0.0 || u >= 1.0) return 0.0;
  return 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * u);
}

}  // namespace synth
