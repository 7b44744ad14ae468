// Dialogs and links in the browser: the game's own dialog overlay (a browser's alert() has one
// button and stops the page), and web pages in a new tab that gets no handle on the game's page.
// Only http and https addresses are opened, as on the desktop.
#pragma once

#include "platform/engine/services.h"

namespace services {
class InGameDialog;
}

namespace web {

class WebDialogs : public engine::DialogService {
 public:
  explicit WebDialogs(services::InGameDialog* overlay) : overlay_(overlay) {}
  void ShowDialog(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                  std::function<void(int)> onChoice) override;
  bool OpenURL(const std::string& url) override;

 private:
  services::InGameDialog* overlay_;
};

}  // namespace web
