// Dialogs and links on a desktop: the system message box (SDL), with the in-game dialog when the
// system has none or cannot show it; web pages in the browser (SDL_OpenURL, xdg-open on Linux),
// http and https addresses only.
#pragma once

#include "platform/engine/services.h"

namespace services {

class InGameDialog;

class SdlDialogs : public engine::DialogService {
 public:
  // `fallback` shows dialogs when the system cannot (may be null: the answer is then -1).
  explicit SdlDialogs(InGameDialog* fallback = nullptr) : fallback_(fallback) {}
  // At most three buttons are shown (the first three), left to right in the order given.
  void ShowDialog(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                  std::function<void(int)> onChoice) override;
  bool OpenURL(const std::string& url) override;

 private:
  InGameDialog* fallback_;
};

// "https://example.com" of "https://example.com/path?query": enough to say in the log which page
// was opened without writing out what the rest of the address may carry.
std::string AddressForLog(const std::string& url);

}  // namespace services
