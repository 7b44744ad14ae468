// The twelve languages the reminder texts come in, and which phone language picks which of them.
#pragma once

#include <array>
#include <string_view>

#include "platform/engine/services.h"

namespace lateral {

enum class NotificationLanguage {
  English, Turkish, Spanish, German, Russian, Portuguese, Chinese, French, Japanese, Arabic, Korean, Italian
};

inline constexpr std::array<NotificationLanguage, 12> kNotificationLanguages = {
    NotificationLanguage::English,  NotificationLanguage::Turkish,    NotificationLanguage::Spanish,
    NotificationLanguage::German,   NotificationLanguage::Russian,    NotificationLanguage::Portuguese,
    NotificationLanguage::Chinese,  NotificationLanguage::French,     NotificationLanguage::Japanese,
    NotificationLanguage::Arabic,   NotificationLanguage::Korean,     NotificationLanguage::Italian};

// The language whose reminders a phone set to `system` gets. Only the general Chinese value picks
// the Chinese texts; the simplified and traditional values, like every language we have no texts
// for, get English.
NotificationLanguage SelectNotificationList(engine::SystemLanguage system);

// The catalogue file's name without extension: "en", "tr", ... (assets/notifications/<code>.json).
std::string_view CatalogueCode(NotificationLanguage language);

}  // namespace lateral
