// The command line: which arguments are taken, what they set, and how mistakes are named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

TEST(CommandLine, GoodArgumentsSetTheirOptions) {
  std::string error;
  // Both ways of giving a value are mixed on purpose: "--level 12" takes the next argument,
  // "--seed=99" carries its own.
  auto c = ParseCommandLine({"--level", "12", "--seed=99", "--store", "/tmp/s.db", "--fresh-store", "--assets", "a",
                             "--lang", "zh_TW", "--offline", "--run-for", "11"},
                            &error);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->level, 12);
  EXPECT_EQ(c->seed, 99u);
  EXPECT_EQ(c->storePath, "/tmp/s.db");
  EXPECT_TRUE(c->freshStore);
  EXPECT_EQ(c->assetDir, "a");
  // The code is kept as typed: zh_TW is accepted in this spelling, though the list in the refusal
  // message further down does not show it.
  EXPECT_EQ(c->language, "zh_TW");
  EXPECT_TRUE(c->offline);
  EXPECT_EQ(c->runSeconds, 11);
  // None of the arguments above asks for a headless run, so the flag must keep its default.
  EXPECT_FALSE(c->headless);
}

TEST(CommandLine, TheWindowSizeAndSafeAreaAreReadForWindowAndHeadlessRuns) {
  std::string error;
  // The size is width before height, the safe area top before bottom; the four numbers all differ,
  // so a swapped pair would fail.
  auto c = ParseCommandLine({"--screenshot", "x.png", "--window", "1170x2532", "--safe-area", "141,102"}, &error);
  ASSERT_TRUE(c) << error;
  EXPECT_TRUE(c->windowGiven);
  EXPECT_EQ(c->windowWidth, 1170);
  EXPECT_EQ(c->windowHeight, 2532);
  EXPECT_EQ(c->safeTop, 141);
  EXPECT_EQ(c->safeBottom, 102);
  auto plain = ParseCommandLine({}, &error);
  ASSERT_TRUE(plain) << error;
  EXPECT_FALSE(plain->windowGiven) << "headless runs keep the reference size unless told";
  // One sum covers both edges, since a negative count is refused and so two values cannot cancel
  // out.
  EXPECT_EQ(plain->safeTop + plain->safeBottom, 0);
}

TEST(CommandLine, ScriptsAndScreenshotsRunHeadless) {
  // Only the last case names the flag itself; a script or a screenshot must switch it on without
  // being told.
  for (std::vector<std::string> args : {std::vector<std::string>{"--script", "x.scenario"},
                                        std::vector<std::string>{"--screenshot", "x.png"},
                                        std::vector<std::string>{"--headless"}}) {
    std::string error;
    auto c = ParseCommandLine(args, &error);
    ASSERT_TRUE(c) << error;
    EXPECT_TRUE(c->headless) << args[0];
  }
}

// Messages are compared whole, so any change of wording in the parser has to be repeated here.
TEST(CommandLine, MistakesNameTheOptionAndTheProblem) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // Near misses matter most here. "3x" must not be read as 3, and a level starts at 1 while a seed
  // may be 0. "--level" with nothing after it lacks a value, whereas "--store=" has one that is
  // empty, and each gets its own message. The pairs with --script are refused although each option
  // is good alone.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"level", "3"}, "unknown option 'level'"},
      {{"--level"}, "--level needs a value (N)"},
      {{"--level", "0"}, "--level '0': expected a level number from 1 up"},
      {{"--level", "3x"}, "--level '3x': expected a level number from 1 up"},
      {{"--level=-2"}, "--level '-2': expected a level number from 1 up"},
      {{"--seed", "-1"}, "--seed '-1': expected a whole number from 0 up"},
      {{"--seed", "ten"}, "--seed 'ten': expected a whole number from 0 up"},
      {{"--store="}, "--store '': expected a file path"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--run-for", "0"}, "--run-for '0': expected a whole number of seconds from 1 up"},
      {{"--lang", "klingon"},
       "--lang 'klingon': not one of the game's languages (en, tr, de, fr, es, it, pt, ru, ja, ko, ar, zh, zh-Hans, "
       "zh-Hant)"},
      {{"--script", "a.scenario", "--screenshot", "b.png"},
       "--script and --screenshot do not go together: a script takes its own screenshots"},
      {{"--script", "a.scenario", "--level", "4"}, "--level does not go with --script: the script says 'start level N'"},
      {{"--window", "1170"}, "--window '1170': expected a size like 540x960 (100 to 16384 pixels each way)"},
      {{"--safe-area", "40"}, "--safe-area '40': expected two pixel counts like 120,80 (0 to 4096 each)"},
      {{"--safe-area", "40,-2"}, "--safe-area '40,-2': expected two pixel counts like 120,80 (0 to 4096 each)"},
  };
  for (const Case& c : cases) {
    // Names the failing case by its first argument; cases that share an option are told apart by
    // the message compared below.
    SCOPED_TRACE(c.args[0]);
    std::string error;
    EXPECT_FALSE(ParseCommandLine(c.args, &error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(CommandLine, UsageListsEveryOption) {
  const std::string usage = UsageText();
  // Each entry is searched for with its value's placeholder, so "--seed" without " N" would fail.
  // The list is kept by hand: a new option goes unchecked until it is added here.
  for (const char* flag : {"--headless", "--seed N", "--level N", "--store PATH", "--fresh-store", "--assets DIR",
                           "--screenshot FILE", "--script FILE", "--lang CODE", "--offline", "--events",
                           "--notifications", "--run-for SECONDS", "--window WIDTHxHEIGHT", "--safe-area TOP,BOTTOM",
                           "--help"})
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

}  // namespace
