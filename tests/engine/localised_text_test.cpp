// Texts in the player's language: filling placeholders, the fallbacks, and the rule that a
// template's text is translated only while it is the key's English text.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/engine/localised_text.h"
#include "platform/engine/services.h"

namespace {

using engine::FillPlaceholders;
using engine::Localised;
using engine::TranslatedTemplateText;

// A text service whose two tables a test fills by hand. Find looks in the chosen language and then
// in English, while FindEnglish looks in English alone, so a test can tell a translation from its
// fallback.
class FakeTexts : public engine::TextService {
 public:
  // std::less<> lets find take a string_view without building a std::string.
  std::map<std::string, std::string, std::less<>> english, chosen;
  std::string code = "de";
  const std::string& languageCode() const override { return code; }
  // The pointer leads into the maps, so it holds only while that entry stays; nullptr means
  // neither language has the key.
  const std::string* Find(std::string_view key) const override {
    if (auto it = chosen.find(key); it != chosen.end()) return &it->second;
    return FindEnglish(key);
  }
  const std::string* FindEnglish(std::string_view key) const override {
    auto it = english.find(key);
    return it == english.end() ? nullptr : &it->second;
  }
};

TEST(FillPlaceholders, FillsNamedValuesAndLeavesEverythingElseAsWritten) {
  struct Case {
    const char* pattern;
    engine::TextArgs args;
    const char* want;
  };
  const Case cases[] = {
      {"Level {n}", {{"n", "12"}}, "Level 12"},
      {"%{n}", {{"n", "7"}}, "%7"},
      {"{n}{n}", {{"n", "3"}}, "33"},
      {"{a} and {b}", {{"b", "B"}, {"a", "A"}}, "A and B"},
      {"{unknown} stays", {{"n", "1"}}, "{unknown} stays"},
      {"open { brace", {{"n", "1"}}, "open { brace"},
      {"no values {n}", {}, "no values {n}"},
      {"a value holding {braces}", {{"braces", "{n}"}, {"n", "x"}}, "a value holding {n}"},  // not filled twice
      {"", {{"n", "1"}}, ""},
  };
  // Names without a value and lone braces are no error: they come out unchanged.
  for (const Case& c : cases) EXPECT_EQ(FillPlaceholders(c.pattern, c.args), c.want) << c.pattern;
}

TEST(Localised, TheChosenLanguageThenEnglishThenTheCodesOwnWords) {
  FakeTexts texts;
  texts.english = {{"ui.level", "Level {n}"}, {"ui.only.english", "Only English"}};
  texts.chosen = {{"ui.level", "Stufe {n}"}};
  EXPECT_EQ(Localised(&texts, "ui.level", "Level {n}", {{"n", "4"}}), "Stufe 4");
  EXPECT_EQ(Localised(&texts, "ui.only.english", "fallback"), "Only English");
  // The code's own words get their placeholders filled just as a translation does.
  EXPECT_EQ(Localised(&texts, "ui.nowhere", "Code {n}", {{"n", "2"}}), "Code 2");
  // Without a text service the result is the same as for an unknown key.
  EXPECT_EQ(Localised(nullptr, "ui.level", "Level {n}", {{"n", "4"}}), "Level 4");
}

TEST(TranslatedTemplateText, OnlyTheKeysEnglishTextIsTranslated) {
  FakeTexts texts;
  texts.english = {{"level.3.SignText", "EXIT"}};
  texts.chosen = {{"level.3.SignText", "AUSGANG"}};
  // "EXIT" equals the English entry of this key, so the German one replaces it.
  EXPECT_EQ(TranslatedTemplateText(&texts, "level.3.SignText", "EXIT"), "AUSGANG");
  // The template says something else now (or a test's fixture does): its own words stay.
  EXPECT_EQ(TranslatedTemplateText(&texts, "level.3.SignText", "WAY OUT"), "WAY OUT");
  // No English text is stored under this key, so there is nothing the template's words could
  // match.
  EXPECT_EQ(TranslatedTemplateText(&texts, "level.9.Unknown", "EXIT"), "EXIT");
  EXPECT_EQ(TranslatedTemplateText(&texts, "", "EXIT"), "EXIT");
  EXPECT_EQ(TranslatedTemplateText(nullptr, "level.3.SignText", "EXIT"), "EXIT");
}

}  // namespace
