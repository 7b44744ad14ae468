// Fixed-notation numbers: the strtod way (used where from_chars has no doubles) must take and
// refuse exactly what from_chars(fixed) does, in any locale of the player.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/engine/parse_fixed.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
  const char* text;
  std::optional<double> value;  // nullopt: refused
};

const Case kCases[] = {
    {"0", 0.0},       {"12", 12.0},     {"-3", -3.0},     {"0.25", 0.25},  {".5", 0.5},
    {"5.", 5.0},      {"-0.125", -0.125}, {"007", 7.0},   {"", std::nullopt}, {"-", std::nullopt},
    {".", std::nullopt}, {"+1", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt},
    {"1e5", std::nullopt}, {"inf", kInf}, {"-INF", -kInf}, {"Infinity", kInf}, {"infin", std::nullopt},
    {"0x10", std::nullopt},
    {"1.2.3", std::nullopt}, {"1,5", std::nullopt}, {"--1", std::nullopt}, {"2s", std::nullopt},
};

TEST(ParseFixedTest, BothWaysTakeAndRefuseTheSameTexts) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    for (bool strtodWay : {false, true}) {
      double out = -99;
      const bool ok = strtodWay ? engine::ParseFixedWithStrtod(c.text, out) : engine::ParseFixed(c.text, out);
      EXPECT_EQ(ok, c.value.has_value()) << (strtodWay ? "strtod" : "from_chars");
      if (ok && c.value) {
        EXPECT_DOUBLE_EQ(out, *c.value);
      }
    }
  }
}

TEST(ParseFixedTest, NotANumberIsReadAsSuchBothWays) {
  for (bool strtodWay : {false, true}) {
    double out = 0;
    EXPECT_TRUE(strtodWay ? engine::ParseFixedWithStrtod("nan", out) : engine::ParseFixed("nan", out));
    EXPECT_TRUE(std::isnan(out));
  }
}

TEST(ParseFixedTest, APlayersDecimalCommaLocaleDoesNotChangeTheReading) {
  // A locale that writes 0,5 (when the machine has one); the numbers in our files keep the point.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  const bool changed = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
  double out = 0;
  EXPECT_TRUE(engine::ParseFixedWithStrtod("0.5", out));
  EXPECT_DOUBLE_EQ(out, 0.5);
  EXPECT_FALSE(engine::ParseFixedWithStrtod("0,5", out));
  std::setlocale(LC_NUMERIC, before.c_str());
  if (!changed) GTEST_SKIP() << "no decimal-comma locale on this machine";
}

}  // namespace
