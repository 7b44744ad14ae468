/*
 * Maps the phone's language to one of the reminder languages, and that language to the name of its
 * catalogue file. Both functions are plain lookups without state, and both fall back to English.
 */
#include "notifications/notification_languages.h"

namespace lateral {

NotificationLanguage SelectNotificationList(engine::SystemLanguage system) {
  using engine::SystemLanguage;
  // There is no default label, so a compiler that warns about unhandled enumerators can point out
  // a language added later.
  switch (system) {
    case SystemLanguage::English: return NotificationLanguage::English;
    case SystemLanguage::Turkish: return NotificationLanguage::Turkish;
    case SystemLanguage::Spanish: return NotificationLanguage::Spanish;
    case SystemLanguage::German: return NotificationLanguage::German;
    case SystemLanguage::Russian: return NotificationLanguage::Russian;
    case SystemLanguage::Portuguese: return NotificationLanguage::Portuguese;
    case SystemLanguage::Chinese: return NotificationLanguage::Chinese;
    case SystemLanguage::French: return NotificationLanguage::French;
    case SystemLanguage::Japanese: return NotificationLanguage::Japanese;
    case SystemLanguage::Arabic: return NotificationLanguage::Arabic;
    case SystemLanguage::Korean: return NotificationLanguage::Korean;
    case SystemLanguage::Italian: return NotificationLanguage::Italian;
    // Deliberately English: the Chinese list is chosen by the general value alone.
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
    case SystemLanguage::Unknown: break;
  }
  // Reached by the values that break out above and by a number outside the enumeration.
  return NotificationLanguage::English;
}

// NotificationTexts appends ".json" to this code, so Turkish is read from "tr.json"; a changed
// code needs its file renamed too.
std::string_view CatalogueCode(NotificationLanguage language) {
  switch (language) {
    case NotificationLanguage::English: return "en";
    case NotificationLanguage::Turkish: return "tr";
    case NotificationLanguage::Spanish: return "es";
    case NotificationLanguage::German: return "de";
    case NotificationLanguage::Russian: return "ru";
    case NotificationLanguage::Portuguese: return "pt";
    case NotificationLanguage::Chinese: return "zh";
    case NotificationLanguage::French: return "fr";
    case NotificationLanguage::Japanese: return "ja";
    case NotificationLanguage::Arabic: return "ar";
    case NotificationLanguage::Korean: return "ko";
    case NotificationLanguage::Italian: return "it";
  }
  // Only a value outside the enumeration gets here.
  return "en";
}

}  // namespace lateral
