/*
 * Maps a locale name to a language without keeping any state. Parts cuts the name into lower-case
 * pieces, and LanguageFromLocale looks the first one up in a fixed table, except that "zh" goes to
 * Chinese, which decides by the remaining pieces. LanguageName separately turns a language into
 * text.
 */
#include "platform/services/locale_mapping.h"

#include <string>
#include <vector>

namespace services {

using engine::SystemLanguage;

namespace {

// Changes only A to Z and ignores the C locale, so the result does not depend on the user's
// language settings.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// "zh_Hant_TW.UTF-8@x" -> {"zh", "hant", "tw"}: encoding and modifier dropped, lower case.
std::vector<std::string> Parts(std::string_view locale) {
  // With neither character present the search gives npos, and the whole name is kept.
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> parts;
  size_t start = 0;
  // The start may equal the size, after a trailing separator or for an empty name. That last pass
  // finds an empty piece, drops it and ends the loop.
  while (start <= locale.size()) {
    const size_t end = locale.find_first_of("-_", start);
    const std::string_view part = locale.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!part.empty()) parts.push_back(Lower(part));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

SystemLanguage Chinese(const std::vector<std::string>& parts) {
  // Starts at 1 to skip the language. All pieces are searched for a script before any region is
  // considered, so "zh_TW_Hans" is simplified despite its region.
  for (size_t i = 1; i < parts.size(); ++i) {
    if (parts[i] == "hans") return SystemLanguage::ChineseSimplified;
    if (parts[i] == "hant") return SystemLanguage::ChineseTraditional;
  }
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string& r = parts[i];
    if (r == "cn" || r == "sg" || r == "my") return SystemLanguage::ChineseSimplified;
    if (r == "tw" || r == "hk" || r == "mo") return SystemLanguage::ChineseTraditional;
  }
  return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
  const std::vector<std::string> parts = Parts(locale);
  // Names such as "" or "@x" leave no pieces, and parts[0] below needs one.
  if (parts.empty()) return SystemLanguage::Unknown;
  static constexpr std::pair<const char*, SystemLanguage> kLanguages[] = {
      {"en", SystemLanguage::English},    {"tr", SystemLanguage::Turkish},  {"de", SystemLanguage::German},
      {"fr", SystemLanguage::French},     {"es", SystemLanguage::Spanish},  {"it", SystemLanguage::Italian},
      {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},  {"ja", SystemLanguage::Japanese},
      {"ko", SystemLanguage::Korean},     {"ar", SystemLanguage::Arabic},
  };
  const std::string& language = parts[0];
  if (language == "zh") return Chinese(parts);
  // The whole first piece must match, so "de_AT" is German but "deu" is Unknown.
  for (const auto& [code, value] : kLanguages)
    if (language == code) return value;
  return SystemLanguage::Unknown;
}

const char* LanguageName(SystemLanguage language) {
  // Without a default case, compilers can warn when a new language has no name here. Unknown and
  // values outside the enum reach the return below.
  switch (language) {
    case SystemLanguage::English: return "English";
    case SystemLanguage::Turkish: return "Turkish";
    case SystemLanguage::German: return "German";
    case SystemLanguage::French: return "French";
    case SystemLanguage::Spanish: return "Spanish";
    case SystemLanguage::Italian: return "Italian";
    case SystemLanguage::Portuguese: return "Portuguese";
    case SystemLanguage::Russian: return "Russian";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::Korean: return "Korean";
    case SystemLanguage::Arabic: return "Arabic";
    case SystemLanguage::Chinese: return "Chinese";
    case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
    case SystemLanguage::Unknown: break;
  }
  return "Unknown";
}

}  // namespace services
