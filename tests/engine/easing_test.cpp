// Easing curves: ends, known values, the symmetries between In, Out and InOut, and names.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/engine/easing.h"

using namespace engine;

namespace {

Ease At(int i) { return static_cast<Ease>(i); }
// The loops below run from 0 up to this number, so Ease has to be numbered from 0 without gaps and
// Count has to stay last. A curve added before Count is then tested by them with no further
// change.
constexpr int kCurveCount = static_cast<int>(Ease::Count);

// The ends are compared with no tolerance, so a formula that only comes close to 1 at the end
// fails.
TEST(EasingTest, EveryCurveStartsAtZeroEndsAtOneAndMovesWithoutJumps) {
  for (int i = 0; i < kCurveCount; ++i) {
    SCOPED_TRACE(EaseName(At(i)));
    EXPECT_EQ(Evaluate(At(i), 0), 0.f);
    EXPECT_EQ(Evaluate(At(i), 1), 1.f);
    // Outside 0..1 the curve holds its ends (a tween never asks, but a stray fraction must not explode).
    EXPECT_EQ(Evaluate(At(i), -0.5f), 0.f);
    EXPECT_EQ(Evaluate(At(i), 1.5f), 1.f);
    // Continuous, including where InOut curves join their halves and near both pinned ends. The
    // steepest honest step is Circ's vertical tangent (about 0.045 per thousandth).
    float previous = 0;
    // Walks the curve in steps of 0.001, comparing each value with the one before. ASSERT ends the
    // test at the first jump, and the trace names the curve.
    for (int k = 1; k <= 1000; ++k) {
      const float v = Evaluate(At(i), k / 1000.f);
      ASSERT_LT(std::abs(v - previous), 0.06f) << "jump at t=" << k / 1000.f;
      previous = v;
    }
  }
}

TEST(EasingTest, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The values can be worked out by hand from the usual formulas. InOutQuad at 0.25 is 2 * 0.25 *
  // 0.25 = 0.125, InOutCubic at 0.75 is 1 - 4 * 0.25 * 0.25 * 0.25 = 0.9375, and InExpo at 0.5 is
  // 2 to the power -5 = 0.03125.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
      {Ease::InBack, 0.5f, -0.0876975f},  // 2.70158 / 8 - 1.70158 / 4: dips below the start
      {Ease::OutBack, 0.5f, 1.0876975f},  // overshoots the end
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 1 / 2.75f, 1.f},  // the first landing
      {Ease::InOutBounce, 0.5f, 0.5f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << "(" << c.t << ")";
}

TEST(EasingTest, BackAndElasticOvershootWhileBounceStaysInside) {
  struct Case {
    Ease ease;
    bool overshoots;  // leaves 0..1 somewhere
  };
  const Case cases[] = {{Ease::InBack, true},        {Ease::OutBack, true},      {Ease::InOutBack, true},
                        {Ease::InElastic, true},     {Ease::OutElastic, true},   {Ease::InOutElastic, true},
                        {Ease::InBounce, false},     {Ease::OutBounce, false},   {Ease::InOutBounce, false},
                        {Ease::OutQuint, false},     {Ease::InOutExpo, false}};
  for (const Case& c : cases) {
    // Both start at the curve's own ends, so they move only when a sample falls outside 0..1.
    float lo = 0, hi = 1;
    for (int k = 0; k <= 1000; ++k) {
      const float v = Evaluate(c.ease, k / 1000.f);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    // The margin of 1e-4 keeps rounding from counting as an overshoot. The comparison works both
    // ways: a Back curve that stays inside fails just as a Bounce curve that leaves does.
    EXPECT_EQ(lo < -1e-4f || hi > 1 + 1e-4f, c.overshoots) << EaseName(c.ease) << " spans " << lo << ".." << hi;
  }
  // The classic overshoot: OutBack peaks about 10% past its end.
  float peak = 0;
  for (int k = 0; k <= 1000; ++k) peak = std::max(peak, Evaluate(Ease::OutBack, k / 1000.f));
  EXPECT_NEAR(peak, 1.1f, 0.005f);
}

// Out is In played backwards, and InOut is symmetric about its middle, for every family.
TEST(EasingTest, InOutAndInOutMirrorEachOther) {
  struct Family {
    Ease in, out, inOut;
  };
  const Family families[] = {
      {Ease::InSine, Ease::OutSine, Ease::InOutSine},       {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
      {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},       {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
      {Ease::InBack, Ease::OutBack, Ease::InOutBack},       {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
  };
  for (const Family& f : families) {
    SCOPED_TRACE(EaseName(f.in));
    // t runs from 0.05 to 0.95. The ends are left out because the first test pins them exactly.
    for (int k = 1; k < 20; ++k) {
      const float t = k / 20.f;
      // For Quad at t = 0.25, Out is 0.4375, and 1 - 0.75 * 0.75 gives the same.
      EXPECT_NEAR(Evaluate(f.out, t), 1 - Evaluate(f.in, 1 - t), 1e-4f) << "t=" << t;
      // InOutQuad is 0.125 at 0.25, so it has to be 1 - 0.125 = 0.875 at 0.75.
      EXPECT_NEAR(Evaluate(f.inOut, 1 - t), 1 - Evaluate(f.inOut, t), 1e-4f) << "t=" << t;
    }
    EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-4f);
  }
}

TEST(EasingTest, NamesAreExactAndRoundTrip) {
  std::set<std::string> names;
  for (int i = 0; i < kCurveCount; ++i) {
    // Count is no curve, so the comparison below passes only if ParseEase has really written its
    // result.
    Ease parsed = Ease::Count;
    ASSERT_TRUE(ParseEase(EaseName(At(i)), parsed)) << EaseName(At(i));
    EXPECT_EQ(parsed, At(i));
    names.insert(EaseName(At(i)));
  }
  // A set keeps one copy of equal names, so a shared name makes it smaller than the number of
  // curves.
  EXPECT_EQ(static_cast<int>(names.size()), kCurveCount) << "two curves share a name";

  Ease e = Ease::Linear;
  EXPECT_TRUE(ParseEase("InOutBounce", e));
  EXPECT_EQ(e, Ease::InOutBounce);
  // Names must match exactly: case is not ignored, spaces are not trimmed, and a family name
  // without In or Out is refused. A failed parse leaves the output as it was, so a default set
  // beforehand survives.
  for (const char* wrong : {"outquad", "OutQuad ", "", "Out Quad", "Quad"}) {
    Ease untouched = Ease::Linear;
    EXPECT_FALSE(ParseEase(wrong, untouched)) << "'" << wrong << "'";
    EXPECT_EQ(untouched, Ease::Linear);
  }
}

}  // namespace
