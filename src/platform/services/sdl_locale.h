// The player's language on a desktop: the first preferred locale SDL reports (on Linux from LANG,
// then LANGUAGE), unless the command line names one (--lang CODE).
#pragma once

#include <string>

#include "platform/engine/services.h"

namespace services {

class SdlLocale : public engine::LocaleService {
 public:
  // Reads the preferred locales once, now: the game chooses its texts once per start anyway.
  explicit SdlLocale(const std::string& overrideCode = "");
  engine::SystemLanguage systemLanguage() const override { return language_; }
  const std::string& localeCode() const { return code_; }  // what the language came from

 private:
  std::string code_;
  engine::SystemLanguage language_ = engine::SystemLanguage::Unknown;
};

}  // namespace services
