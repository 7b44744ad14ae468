// Dialogs and links for headless runs and tests: nothing is shown or opened, everything asked
// for is recorded. Also the one check of web addresses that every dialog service applies.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/services.h"

namespace headless {

// True for an http:// or https:// address with a host, and nothing that could be taken for a
// second argument or a command (no spaces or control characters). The scheme's case is ignored.
bool IsWebAddress(std::string_view url);

class RecordingDialogs : public engine::DialogService {
 public:
  struct ShownDialog {
    std::string title, message;
    std::vector<std::string> buttons;
  };

  // Records the dialog and answers at once with -1, as if the player closed it.
  void ShowDialog(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                  std::function<void(int)> onChoice) override;
  bool OpenURL(const std::string& url) override;

  const std::vector<ShownDialog>& dialogs() const { return dialogs_; }
  const std::vector<std::string>& openedUrls() const { return opened_; }
  const std::vector<std::string>& refusedUrls() const { return refused_; }

 private:
  std::vector<ShownDialog> dialogs_;
  std::vector<std::string> opened_, refused_;
};

}  // namespace headless
