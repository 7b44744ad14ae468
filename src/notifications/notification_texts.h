// The reminder texts in twelve languages. When created it reads every language's catalogue file
// and selects the pair of lists of the phone's language; the scheduler reads only that pair.
#pragma once

#include <string>
#include <vector>

#include "notifications/notification_languages.h"
#include "platform/engine/component.h"

namespace engine {
class Registry;
}

namespace lateral {

class NotificationTexts : public engine::Component {
 public:
  static NotificationTexts* instance;

  // The selected language's lists (they point at that language's two lists; never null).
  const std::vector<std::string>* TITLE_SELECTED = &TITLE_ENG;
  const std::vector<std::string>* TEXT_SELECTED = &TEXT_ENG;

  std::vector<std::string> TITLE_ENG, TEXT_ENG;
  std::vector<std::string> TITLE_TR, TEXT_TR;
  std::vector<std::string> TITLE_ESP, TEXT_ESP;
  std::vector<std::string> TITLE_DE, TEXT_DE;
  std::vector<std::string> TITLE_RU, TEXT_RU;
  std::vector<std::string> TITLE_POR, TEXT_POR;
  std::vector<std::string> TITLE_CH, TEXT_CH;
  std::vector<std::string> TITLE_FR, TEXT_FR;
  std::vector<std::string> TITLE_JP, TEXT_JP;
  std::vector<std::string> TITLE_AR, TEXT_AR;
  std::vector<std::string> TITLE_KOR, TEXT_KOR;
  std::vector<std::string> TITLE_IT, TEXT_IT;

  ~NotificationTexts() override;
  void Awake() override;  // registers as instance, fills every list, selects
  void OnDestroy() override;

  // Points TITLE_SELECTED / TEXT_SELECTED at the lists of the phone's language.
  void SetNotificationList();

  const std::vector<std::string>& Titles(NotificationLanguage language) const;
  const std::vector<std::string>& Texts(NotificationLanguage language) const;
  NotificationLanguage selectedLanguage() const { return _selected; }

 private:
  std::vector<std::string>& TitleList(NotificationLanguage language);
  std::vector<std::string>& TextList(NotificationLanguage language);
  std::string CatalogueFolder() const;
  void FillLists();

  NotificationLanguage _selected = NotificationLanguage::English;
};

void RegisterNotificationTexts(engine::Registry& r);

}  // namespace lateral
