// The easing curves: Robert Penner's equations, one float(float) per curve, in enum order.
// Back overshoots by the classic 1.70158; Elastic uses amplitude 1 and period 0.3 (0.45 for
// InOut). Evaluate pins both ends, so every curve returns exactly 0 and 1 there and a tween's last
// frame lands on its target even where the formula is only asymptotic (Expo, Elastic).
#include "platform/engine/easing.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "platform/engine/math.h"

namespace engine {

namespace {

constexpr float kBackOvershoot = 1.70158f;
// About 2.595. InOutBack halves the height of each side, so it needs this larger constant to dip
// and overshoot by the same tenth or so that InBack and OutBack reach.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;
constexpr float kTwoPi = 2 * kPi;

// Plain repeated multiplication, so a negative base is fine and n = 0 gives 1.
float Pow(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

template <int N>
float InPow(float t) { return Pow(t, N); }
template <int N>
float OutPow(float t) { return 1 - Pow(1 - t, N); }
template <int N>
float InOutPow(float t) {
  // The factor 2^(N-1) makes the two halves meet at 0.5. For N = 3, t = 0.25 gives 4 * 0.015625 =
  // 0.0625, and t = 0.75 gives 1 - 0.125 / 2 = 0.9375, its mirror image.
  return t < 0.5f ? Pow(2, N - 1) * Pow(t, N) : 1 - Pow(-2 * t + 2, N) / 2;
}

float Linear(float t) { return t; }

float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float OutSine(float t) { return std::sin(t * kPi / 2); }
float InOutSine(float t) { return -(std::cos(kPi * t) - 1) / 2; }

// At t = 0 this is 2^-10, about 0.001 rather than 0, so call the curve through Evaluate, which
// answers the ends itself.
float InExpo(float t) { return std::exp2(10 * t - 10); }
float OutExpo(float t) { return 1 - std::exp2(-10 * t); }
float InOutExpo(float t) {
  return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
}

// The circle curves need t within 0..1: outside it the value under the root can turn negative and
// the result NaN. Evaluate keeps such input away.
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float OutCirc(float t) { return std::sqrt(1 - (t - 1) * (t - 1)); }
float InOutCirc(float t) {
  return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - Pow(-2 * t + 2, 2)) + 1) / 2;
}

float InElastic(float t) {
  // A quarter period of phase shift puts the sine at -1 when t = 1, so the negated product ends at
  // 1.
  const float s = kElasticPeriod / 4;
  return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - s) * kTwoPi / kElasticPeriod);
}
float OutElastic(float t) {
  const float s = kElasticPeriod / 4;
  return std::exp2(-10 * t) * std::sin((t - s) * kTwoPi / kElasticPeriod) + 1;
}
float InOutElastic(float t) {
  const float s = kElasticInOutPeriod / 4;
  // u runs from -1 to 1 with the join at 0. There wave is -1, and both branches give 0.5, so the
  // curve has no step in the middle.
  const float u = 2 * t - 1;
  const float wave = std::sin((u - s) * kTwoPi / kElasticInOutPeriod);
  return u < 0 ? -0.5f * std::exp2(10 * u) * wave : 0.5f * std::exp2(-10 * u) * wave + 1;
}

float InBack(float t) { return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t; }
float OutBack(float t) {
  // With u = t - 1 this equals 1 - InBack(1 - t): it rises past 1 and settles back.
  const float u = t - 1;
  return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
}
float InOutBack(float t) {
  const float c = kBackInOutOvershoot;
  if (t < 0.5f) return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
  const float u = 2 * t - 2;
  return (u * u * ((c + 1) * u + c) + 2) / 2;
}

float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }
float InOutBounce(float t) {
  // Each half runs a whole bounce at double speed and half height, mirrored in the first half;
  // both give 0.5 at the middle.
  return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
}

struct Curve {
  Ease ease;  // kept next to the entry so the table's order is checked at compile time
  const char* name;
  float (*fn)(float);
};

// The array is sized by Ease::Count, so a forgotten row leaves a zeroed last entry, whose ease
// reads as Linear and fails the order check below.
constexpr std::array<Curve, static_cast<size_t>(Ease::Count)> kCurves{{
    {Ease::Linear, "Linear", Linear},
    {Ease::InSine, "InSine", InSine},
    {Ease::OutSine, "OutSine", OutSine},
    {Ease::InOutSine, "InOutSine", InOutSine},
    {Ease::InQuad, "InQuad", InPow<2>},
    {Ease::OutQuad, "OutQuad", OutPow<2>},
    {Ease::InOutQuad, "InOutQuad", InOutPow<2>},
    {Ease::InCubic, "InCubic", InPow<3>},
    {Ease::OutCubic, "OutCubic", OutPow<3>},
    {Ease::InOutCubic, "InOutCubic", InOutPow<3>},
    {Ease::InQuart, "InQuart", InPow<4>},
    {Ease::OutQuart, "OutQuart", OutPow<4>},
    {Ease::InOutQuart, "InOutQuart", InOutPow<4>},
    {Ease::InQuint, "InQuint", InPow<5>},
    {Ease::OutQuint, "OutQuint", OutPow<5>},
    {Ease::InOutQuint, "InOutQuint", InOutPow<5>},
    {Ease::InExpo, "InExpo", InExpo},
    {Ease::OutExpo, "OutExpo", OutExpo},
    {Ease::InOutExpo, "InOutExpo", InOutExpo},
    {Ease::InCirc, "InCirc", InCirc},
    {Ease::OutCirc, "OutCirc", OutCirc},
    {Ease::InOutCirc, "InOutCirc", InOutCirc},
    {Ease::InElastic, "InElastic", InElastic},
    {Ease::OutElastic, "OutElastic", OutElastic},
    {Ease::InOutElastic, "InOutElastic", InOutElastic},
    {Ease::InBack, "InBack", InBack},
    {Ease::OutBack, "OutBack", OutBack},
    {Ease::InOutBack, "InOutBack", InOutBack},
    {Ease::InBounce, "InBounce", InBounce},
    {Ease::OutBounce, "OutBounce", OutBounce},
    {Ease::InOutBounce, "InOutBounce", InOutBounce},
}};

// Find indexes the table by enum value, so a row in the wrong place would silently run another
// curve. This turns that into a build error.
constexpr bool TableInEnumOrder() {
  for (size_t i = 0; i < kCurves.size(); ++i)
    if (static_cast<size_t>(kCurves[i].ease) != i) return false;
  return true;
}
static_assert(TableInEnumOrder(), "easing table out of enum order");

// A negative value becomes a huge size_t in the cast, so the single comparison rejects it as well
// as Ease::Count and above.
const Curve* Find(Ease ease) {
  const auto i = static_cast<size_t>(ease);
  return i < kCurves.size() ? &kCurves[i] : nullptr;
}

}  // namespace

// Input outside 0..1 is clamped to the ends before the curve is looked up. An ease that is not in
// the table falls back to linear.
float Evaluate(Ease ease, float t) {
  if (!(t > 0)) return 0;  // also catches NaN
  if (t >= 1) return 1;
  const Curve* c = Find(ease);
  return c ? c->fn(t) : t;
}

const char* EaseName(Ease ease) {
  const Curve* c = Find(ease);
  return c ? c->name : "Unknown";
}

// The match is exact and case-sensitive. On failure out keeps its old value, so a caller can
// preset a default.
bool ParseEase(std::string_view name, Ease& out) {
  for (const Curve& c : kCurves)
    if (name == c.name) {
      out = c.ease;
      return true;
    }
  return false;
}

}  // namespace engine
