// The game's texts: the table of the player's language with the English table behind it, so a
// key a translation lacks still shows its English text. The language is the phone's, chosen as
// for the reminders (plain Chinese picks Chinese; any language without a table gets English).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/services.h"
#include "strings/string_table.h"

namespace lateral {

// "en", "tr", ..., "zh": the table's file name for a phone language.
std::string_view StringTableCode(engine::SystemLanguage language);

class StringTables : public engine::TextService {
 public:
  StringTables(StringTable english, StringTable chosen, std::string code);

  // Reads dir/en.json and dir/<code>.json. A table that cannot be read is reported in `problems`;
  // the game then shows English (or, without en.json, the texts written in code and templates).
  static std::unique_ptr<StringTables> Load(const std::string& dir, std::string_view code,
                                            std::vector<std::string>& problems);

  const std::string& languageCode() const override { return code_; }
  const std::string* Find(std::string_view key) const override;
  const std::string* FindEnglish(std::string_view key) const override { return english_.Find(key); }

  const StringTable& english() const { return english_; }
  const StringTable& chosen() const { return chosen_; }

 private:
  StringTable english_, chosen_;
  std::string code_;
};

}  // namespace lateral
