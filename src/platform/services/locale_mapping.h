// From a locale name to the game's system language.
#pragma once

#include <string_view>

#include "platform/engine/services.h"

namespace services {

// Accepts the usual spellings: "de", "de_DE", "de-AT", "pt_BR.UTF-8", "sr@latin", "zh_Hant_TW",
// "zh-Hans" (case and '-' or '_' do not matter). The mapping:
//
//   language  script / region                        SystemLanguage
//   en        any                                    English
//   tr de fr es it pt ru ja ko ar   any              Turkish ... Arabic
//   zh        Hans, or region CN SG MY               ChineseSimplified
//   zh        Hant, or region TW HK MO               ChineseTraditional
//   zh        none or another region                 Chinese
//   anything else (and "", "C", "POSIX")             Unknown
//
// The script wins over the region (zh_Hant_CN is traditional). Desktop systems report Chinese
// with a region and no script, so the region decides there.
engine::SystemLanguage LanguageFromLocale(std::string_view locale);

// "English", "ChineseSimplified", ... for logs and --lang messages.
const char* LanguageName(engine::SystemLanguage language);

}  // namespace services
