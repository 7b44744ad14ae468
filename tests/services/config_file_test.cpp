// The game's configuration file, its override, and that no value ever reaches a message.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/services/config_file.h"
#include "platform/services/logging_partners.h"
#include "services/store_test_support.h"

using services::ConfigFile;
using namespace store_testing;

namespace {

// The path starts from a directory fixed at compile time, so these tests load the configuration
// that is really shipped and a bad edit to it fails here.
const std::string kShipped = std::string(LATERAL_TEST_DIR) + "/../config/lateral.json";

// The check returns its problems as a list of texts. Comparing that with an empty list, instead of
// only testing for emptiness, makes a failure print them.
TEST(ConfigFile, TheShippedConfigurationHasEverySettingInItsForm) {
  ConfigFile config;
  std::vector<std::string> errors;
  ASSERT_TRUE(config.LoadFile(kShipped, true, &errors)) << (errors.empty() ? "" : errors[0]);
  EXPECT_EQ(services::CheckConfigValues(config), std::vector<std::string>{});
}

// All loads go into one object, so a later file replaces only the keys it names. The flag after
// the path decides what absence means: with false a missing file succeeds and adds no error, with
// true the same file fails.
TEST(ConfigFile, TheOverrideWinsAndAMissingOverrideIsFine) {
  ScratchDir dir;
  WriteBytes(dir.File("override.json"), R"({"adsNextOutcome": "no-fill", "extra": "x"})");
  ConfigFile config;
  std::vector<std::string> errors;
  ASSERT_TRUE(config.LoadFile(kShipped, true, &errors));
  ASSERT_TRUE(config.LoadFile(dir.File("override.json"), false, &errors));
  ASSERT_TRUE(config.LoadFile(dir.File("absent.json"), false, &errors));
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(config.Get("adsNextOutcome"), "no-fill");
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the address begins with this prefix.
  EXPECT_EQ(config.Get("termsUrl").rfind("https://", 0), 0u) << "untouched keys keep the shipped value";
  EXPECT_EQ(config.Get("nothing", "fallback"), "fallback");
  EXPECT_FALSE(config.LoadFile(dir.File("absent.json"), true, &errors));
}

TEST(ConfigFile, ErrorsNameFileKeyAndPlaceButNeverAValue) {
  const std::string secret = "SECRETVALUE123";
  struct Case {
    const char* name;
    std::string text;
    const char* mentions;
  };
  const Case cases[] = {
      {"broken JSON", "{\n  \"adsSdkKey\": \"" + secret + "\",\n  \"rewardedAdUnitId\": " + secret + "\n}", "line 3"},
      {"not an object", "[\"" + secret + "\"]", "JSON object"},
      {"value not text", "{\"attributionToken\": {\"token\": \"" + secret + "\"}}", "'attributionToken'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConfigFile config;
    std::vector<std::string> errors;
    EXPECT_FALSE(config.LoadText(c.text, "user.json", &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("user.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.mentions), std::string::npos) << errors[0];
    // Only the first part of the secret is searched for, so a message that quotes a shortened
    // value fails too.
    EXPECT_EQ(errors[0].find("SECRET"), std::string::npos) << errors[0];
  }
  ConfigFile bad;
  bad.Set("adsSdkKey", secret);
  for (const std::string& problem : services::CheckConfigValues(bad)) EXPECT_EQ(problem.find("SECRET"), std::string::npos);
}

TEST(ConfigFile, TheAttributionTokenIsLoggedMasked) {
  engine::Debug::SetEcho(false);
  // The log is shared by the whole program, so lines from earlier tests must go before the count
  // below can mean this one event.
  engine::Debug::ClearLines();
  services::LoggingAttribution attribution;
  attribution.TrackEvent("2bge9e");
  ASSERT_EQ(engine::Debug::Lines().size(), 1u);
  EXPECT_EQ(engine::Debug::Lines()[0], "attribution: event ******");
  engine::Debug::SetEcho(true);
}

}  // namespace
