#include "platform/web/web_dialogs.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/headless/recording_dialogs.h"
#include "platform/services/dialog_overlay.h"
#include "platform/services/sdl_dialogs.h"
#include "platform/web/browser.h"

namespace web {

namespace {
constexpr size_t kMaxButtons = 3;  // what the overlay has room for
}

void WebDialogs::ShowDialog(const std::string& title, const std::string& message,
                            const std::vector<std::string>& buttons, std::function<void(int)> onChoice) {
  std::vector<std::string> shown(buttons.begin(), buttons.begin() + std::min(buttons.size(), kMaxButtons));
  if (shown.size() < buttons.size())
    engine::Debug::LogWarning("dialogs: \"" + title + "\" has more than three buttons; the rest are left out");
  if (overlay_) overlay_->Show(title, message, shown, std::move(onChoice));
  else if (onChoice) onChoice(-1);
}

bool WebDialogs::OpenURL(const std::string& url) {
  if (!headless::IsWebAddress(url)) {
    engine::Debug::LogWarning("dialogs: refused to open an address that is not an http or https web page");
    return false;
  }
  // With noopener the browser hands back no window, so whether a pop-up blocker stopped it is not
  // known here; a tap makes the page's next frames count as the player's gesture, which browsers allow.
  OpenInNewTab(url);
  engine::Debug::Log("dialogs: opened " + services::AddressForLog(url) + " in a new tab");
  return true;
}

}  // namespace web
