/*
 * Feeds each input sample to four parallel combs, averages their outputs, then runs the result
 * through two all-passes in series. Each line is a circular buffer whose current slot is read
 * before it is overwritten, so the buffer length sets the delay.
 */
#include "reverb.h"

#include <cmath>

namespace synth {
namespace {

std::vector<double> delayLine(int sampleRate, double seconds) {
  // The extra slot keeps a zero-length delay from giving an empty buffer, which would break the
  // modulo in process(). At 22050 Hz, 0.0017 s rounds to 37, giving 38 slots.
  return std::vector<double>(static_cast<std::size_t>(std::lround(seconds * sampleRate)) + 1, 0.0);
}

}  // namespace

Reverb::Reverb(int sampleRate, double decay, double damping) : decay_(decay), damping_(damping) {
  // Mutually prime-ish delays so the combs' echoes do not line up into a flutter.
  const std::array<double, 4> combSeconds{0.0297, 0.0371, 0.0411, 0.0437};
  const std::array<double, 2> allpassSeconds{0.0050, 0.0017};
  for (std::size_t i = 0; i < combs_.size(); ++i) combs_[i].buffer = delayLine(sampleRate, combSeconds[i]);
  for (std::size_t i = 0; i < allpasses_.size(); ++i)
    allpasses_[i].buffer = delayLine(sampleRate, allpassSeconds[i]);
}

double Reverb::process(double x) {
  double sum = 0.0;
  for (Line& comb : combs_) {
    const double out = comb.buffer[comb.pos];
    comb.filtered = out * (1.0 - damping_) + comb.filtered * damping_;
    comb.buffer[comb.pos] = x + comb.filtered * decay_;
    comb.pos = (comb.pos + 1) % comb.buffer.size();
    sum += out;
  }
  double y = sum * 0.25;
  for (Line& ap : allpasses_) {
    const double delayed = ap.buffer[ap.pos];
    const double in = y + 0.5 * delayed;
    ap.buffer[ap.pos] = in;
    ap.pos = (ap.pos + 1) % ap.buffer.size();
    y = delayed - 0.5 * in;
  }
  return y;
}

}  // namespace synth
