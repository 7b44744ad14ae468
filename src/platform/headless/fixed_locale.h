// The phone's language fixed for a run (--lang CODE in a headless run, tests).
#pragma once

#include "platform/engine/services.h"

namespace headless {

class FixedLocale : public engine::LocaleService {
 public:
  explicit FixedLocale(engine::SystemLanguage language = engine::SystemLanguage::English) : language_(language) {}
  engine::SystemLanguage systemLanguage() const override { return language_; }

 private:
  engine::SystemLanguage language_;
};

}  // namespace headless
