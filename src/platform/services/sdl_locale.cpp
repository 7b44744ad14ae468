/*
 * Settles the language once, in the constructor: a given override wins outright, otherwise SDL's
 * first preferred locale is used, and the resulting code is mapped to a language.
 */
#include "platform/services/sdl_locale.h"

#include <SDL.h>

#include "platform/engine/log.h"
#include "platform/services/locale_mapping.h"

namespace services {

namespace {
std::string FirstPreferredLocale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return "";
  std::string code;
  if (locales[0].language) {
    code = locales[0].language;
    if (locales[0].country) code += std::string("_") + locales[0].country;
  }
  // The strings belong to the array SDL allocated, so code must hold its copies before this frees
  // them; "en" with "US" has become "en_US".
  SDL_free(locales);
  return code;
}
}  // namespace

SdlLocale::SdlLocale(const std::string& overrideCode) {
  code_ = overrideCode.empty() ? FirstPreferredLocale() : overrideCode;
  language_ = LanguageFromLocale(code_);
  if (!overrideCode.empty() && language_ == engine::SystemLanguage::Unknown)
    engine::Debug::LogWarning("locale: --lang '" + overrideCode + "' is not one of the game's languages");
  engine::Debug::Log("locale: " + (code_.empty() ? std::string("none reported") : code_) + " -> " + LanguageName(language_));
}

}  // namespace services
