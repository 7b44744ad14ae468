/*
 * Loads the English table and the chosen one, then answers each lookup from the chosen table first
 * and from English second.
 */
#include "strings/string_tables.h"

#include "notifications/notification_languages.h"

namespace lateral {

std::string_view StringTableCode(engine::SystemLanguage language) {
  return CatalogueCode(SelectNotificationList(language));
}

StringTables::StringTables(StringTable english, StringTable chosen, std::string code)
    : english_(std::move(english)), chosen_(std::move(chosen)), code_(std::move(code)) {}

std::unique_ptr<StringTables> StringTables::Load(const std::string& dir, std::string_view code,
                                                 std::vector<std::string>& problems) {
  StringTable english;
  ReadStringTable(dir + "/en.json", english, problems);
  StringTable chosen;
  std::string shown = "en";
  // For "en" the second table stays empty and lookups fall through to English. A failed read does
  // the same and leaves the code at "en", so it names the language really shown.
  if (code != "en" && ReadStringTable(dir + "/" + std::string(code) + ".json", chosen, problems)) shown = code;
  return std::make_unique<StringTables>(std::move(english), std::move(chosen), std::move(shown));
}

const std::string* StringTables::Find(std::string_view key) const {
  if (const std::string* text = chosen_.Find(key)) return text;
  return english_.Find(key);
}

}  // namespace lateral
