/*
 * Checks how a locale name becomes one of the game's languages, first as a plain mapping and then
 * through the locale the system reports. The first test runs a table of names through the mapping
 * function and needs no setup. The second changes the process environment, builds a new locale
 * object after each change and reads its language, so every object must be made after the variable
 * it should see. It puts LANG back and turns the log echo on again at the end, because both are
 * shared with other tests in the process.
 */
#include <gtest/gtest.h>

#include "platform/services/locale_mapping.h"

using engine::SystemLanguage;
using services::LanguageFromLocale;

namespace {

struct Case {
  const char* locale;
  SystemLanguage expected;
};

// The rows vary separator, letter case, encoding and modifier, none of which may change the
// language. For Chinese, zh_Hant_CN is Traditional although zh_CN is Simplified, because the
// script outranks the region. The row with eng shows that a longer code is not cut down to its
// first two letters.
const Case kCases[] = {
    {"en", SystemLanguage::English},
    {"en_US.UTF-8", SystemLanguage::English},
    {"EN-gb", SystemLanguage::English},
    {"tr_TR", SystemLanguage::Turkish},
    {"de_AT@euro", SystemLanguage::German},
    {"fr-CA", SystemLanguage::French},
    {"es_419", SystemLanguage::Spanish},
    {"it", SystemLanguage::Italian},
    {"pt_BR", SystemLanguage::Portuguese},
    {"ru_RU.KOI8-R", SystemLanguage::Russian},
    {"ja_JP", SystemLanguage::Japanese},
    {"ko_KR", SystemLanguage::Korean},
    {"ar_EG", SystemLanguage::Arabic},
    // Chinese: the script decides, else the region, else it is plain Chinese.
    {"zh", SystemLanguage::Chinese},
    {"zh_CN", SystemLanguage::ChineseSimplified},
    {"zh_SG.GB2312", SystemLanguage::ChineseSimplified},
    {"zh-MY", SystemLanguage::ChineseSimplified},
    {"zh-Hans", SystemLanguage::ChineseSimplified},
    {"zh_TW", SystemLanguage::ChineseTraditional},
    {"zh_HK", SystemLanguage::ChineseTraditional},
    {"zh_MO", SystemLanguage::ChineseTraditional},
    {"zh-Hant", SystemLanguage::ChineseTraditional},
    {"zh_Hant_CN", SystemLanguage::ChineseTraditional},
    {"zh_Hans_HK", SystemLanguage::ChineseSimplified},
    {"zh_US", SystemLanguage::Chinese},
    // Outside the twelve, and what is no language at all.
    {"nl_NL", SystemLanguage::Unknown},
    {"pl", SystemLanguage::Unknown},
    {"eng", SystemLanguage::Unknown},
    {"C", SystemLanguage::Unknown},
    {"POSIX", SystemLanguage::Unknown},
    {"", SystemLanguage::Unknown},
    {"_US", SystemLanguage::Unknown},
};

TEST(LanguageFromLocale, MapsEveryCatalogueLanguageAndTellsTheChineseScriptsApart) {
  for (const Case& c : kCases) {
    EXPECT_EQ(LanguageFromLocale(c.locale), c.expected)
        << "'" << c.locale << "' gave " << services::LanguageName(LanguageFromLocale(c.locale));
  }
}

}  // namespace

#include <cstdlib>

#include "platform/engine/log.h"
#include "platform/services/sdl_locale.h"

namespace {

TEST(SdlLocale, ReadsTheSystemLocaleUnlessTheCommandLineNamesOne) {
  engine::Debug::SetEcho(false);
  const char* oldLang = std::getenv("LANG");
  // The text is copied because the pointer from getenv may no longer be valid once setenv changes
  // the variable.
  const std::string saved = oldLang ? oldLang : "";
  unsetenv("LANGUAGE");
  setenv("LANG", "zh_TW.UTF-8", 1);
  EXPECT_EQ(services::SdlLocale().systemLanguage(), SystemLanguage::ChineseTraditional);
  setenv("LANG", "tr_TR.UTF-8", 1);
  EXPECT_EQ(services::SdlLocale().systemLanguage(), SystemLanguage::Turkish);
  EXPECT_EQ(services::SdlLocale("ja").systemLanguage(), SystemLanguage::Japanese);
  // LANG still names Turkish here, so Unknown shows that an unrecognised name on the command line
  // does not fall back to the system's language.
  EXPECT_EQ(services::SdlLocale("xx").systemLanguage(), SystemLanguage::Unknown);
  if (oldLang) setenv("LANG", saved.c_str(), 1);
  else unsetenv("LANG");
  engine::Debug::SetEcho(true);
}

}  // namespace
