#pragma once
// A small Schroeder room (four damped combs into two all-passes). It gives the music and the
// outdoor clips (thunder, gun) some air; it returns only the wet signal.

#include <array>
#include <vector>

namespace synth {

class Reverb {
 public:
  // `decay` is the comb feedback (0.7 small room .. 0.88 hall); `damping` 0..1 darkens the tail.
  Reverb(int sampleRate, double decay, double damping);
  double process(double x);

 private:
  struct Line {
    std::vector<double> buffer;
    std::size_t pos = 0;
    double filtered = 0.0;  // comb damping state
  };
  std::array<Line, 4> combs_;
  std::array<Line, 2> allpasses_;
  double decay_;
  double damping_;
};

}  // namespace synth
