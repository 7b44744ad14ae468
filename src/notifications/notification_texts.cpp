/*
 * Loads the reminder messages of all languages and points the selected pair of lists at the
 * phone's language. Awake publishes the shared instance, fills the lists through the catalogue
 * reader and then selects; the reminder scheduler reaches the result through `instance`. TitleList
 * and TextList are the single mapping from a language to its lists, used for filling, selecting
 * and reading alike.
 */
#include "notifications/notification_texts.h"

#include "notifications/notification_catalogue_file.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/services.h"
#include "platform/engine/template.h"

namespace lateral {

// Null until an Awake has run; if several components wake, the last one holds it.
NotificationTexts* NotificationTexts::instance = nullptr;

// The scene can be torn down without OnDestroy; never leave the shared instance dangling.
NotificationTexts::~NotificationTexts() {
  if (instance == this) instance = nullptr;
}

void NotificationTexts::Awake() {
  instance = this;
  FillLists();
  SetNotificationList();
}

void NotificationTexts::OnDestroy() {
  // The comparison keeps an older component from clearing the pointer after a newer one has taken
  // over.
  if (instance == this) instance = nullptr;
}

void NotificationTexts::SetNotificationList() {
  const engine::LocaleService* locale = scene().services().locale;
  // Without a locale service the language counts as Unknown, which selects English.
  const engine::SystemLanguage system = locale ? locale->systemLanguage() : engine::SystemLanguage::Unknown;
  _selected = SelectNotificationList(system);
  // The pointers refer to the member vectors themselves, so refilling a list keeps them valid;
  // they last as long as this component.
  TITLE_SELECTED = &TitleList(_selected);
  TEXT_SELECTED = &TextList(_selected);
}

// Every language has one file: <asset folder>/notifications/<code>.json.
std::string NotificationTexts::CatalogueFolder() const {
  if (engine::TemplateLibrary* library = scene().templates()) return library->assetDir() + "/notifications";
  return "";
}

// A language whose file is missing or broken gets the English messages (better an English
// reminder than none); the problems go to the log naming the file and row.
void NotificationTexts::FillLists() {
  const std::string folder = CatalogueFolder();
  // The lists keep what they had, which for a new component is nothing, and the scheduler then
  // refuses to schedule.
  if (folder.empty()) {
    engine::Debug::LogError("NotificationTexts: no asset folder to read the reminder texts from");
    return;
  }
  for (NotificationLanguage language : kNotificationLanguages) {
    // Fresh for each language, so nothing carries over from the file before.
    NotificationMessages messages;
    std::vector<std::string> problems;
    const std::string path = folder + "/" + std::string(CatalogueCode(language)) + ".json";
    if (ReadNotificationMessages(path, messages, problems)) {
      TitleList(language) = std::move(messages.titles);
      TextList(language) = std::move(messages.texts);
      continue;
    }
    for (const std::string& p : problems) engine::Debug::LogError("NotificationTexts: " + p);
    // If English itself fails, its lists stay as they were, and a later broken language copies
    // them in that state.
    if (language != NotificationLanguage::English) {
      // English is read first, so its lists are final by now.
      TitleList(language) = TITLE_ENG;
      TextList(language) = TEXT_ENG;
    }
  }
}

const std::vector<std::string>& NotificationTexts::Titles(NotificationLanguage language) const {
  // The cast lets the const reader share TitleList, which only picks a member and changes nothing;
  // the result is const again.
  return const_cast<NotificationTexts*>(this)->TitleList(language);
}

const std::vector<std::string>& NotificationTexts::Texts(NotificationLanguage language) const {
  return const_cast<NotificationTexts*>(this)->TextList(language);
}

std::vector<std::string>& NotificationTexts::TitleList(NotificationLanguage language) {
  switch (language) {
    case NotificationLanguage::English: return TITLE_ENG;
    case NotificationLanguage::Turkish: return TITLE_TR;
    case NotificationLanguage::Spanish: return TITLE_ESP;
    case NotificationLanguage::German: return TITLE_DE;
    case NotificationLanguage::Russian: return TITLE_RU;
    case NotificationLanguage::Portuguese: return TITLE_POR;
    case NotificationLanguage::Chinese: return TITLE_CH;
    case NotificationLanguage::French: return TITLE_FR;
    case NotificationLanguage::Japanese: return TITLE_JP;
    case NotificationLanguage::Arabic: return TITLE_AR;
    case NotificationLanguage::Korean: return TITLE_KOR;
    case NotificationLanguage::Italian: return TITLE_IT;
  }
  return TITLE_ENG;
}

// Must pair with TitleList case by case, or a title would appear with another language's text.
std::vector<std::string>& NotificationTexts::TextList(NotificationLanguage language) {
  switch (language) {
    case NotificationLanguage::English: return TEXT_ENG;
    case NotificationLanguage::Turkish: return TEXT_TR;
    case NotificationLanguage::Spanish: return TEXT_ESP;
    case NotificationLanguage::German: return TEXT_DE;
    case NotificationLanguage::Russian: return TEXT_RU;
    case NotificationLanguage::Portuguese: return TEXT_POR;
    case NotificationLanguage::Chinese: return TEXT_CH;
    case NotificationLanguage::French: return TEXT_FR;
    case NotificationLanguage::Japanese: return TEXT_JP;
    case NotificationLanguage::Arabic: return TEXT_AR;
    case NotificationLanguage::Korean: return TEXT_KOR;
    case NotificationLanguage::Italian: return TEXT_IT;
  }
  return TEXT_ENG;
}

void RegisterNotificationTexts(engine::Registry& r) {
  // Running the operation again selects anew by the language the locale service reports then,
  // without rereading the files.
  r.Class<NotificationTexts>("NotificationTexts")
      .Operation("SetNotificationList", &NotificationTexts::SetNotificationList);
}

}  // namespace lateral
