/*
 * Shows a dialog in the system message box or passes it to the in-game fallback, and opens web
 * pages in the browser. ShowDialog first cuts the buttons to the limit, then chooses by the script
 * of the texts, and turns to the fallback again if SDL reports a failure. The system box blocks,
 * so its answer arrives before ShowDialog returns, while the fallback may answer later. Log lines
 * about links go through AddressForLog.
 */
#include "platform/services/sdl_dialogs.h"

#include <SDL.h>

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/headless/recording_dialogs.h"
#include "platform/services/dialog_overlay.h"

namespace services {

namespace {
constexpr size_t kMaxButtons = 3;

// The system message box draws with the desktop's plain fonts, without shaping or fallback: it
// shows Latin text only. Anything beyond Latin (Cyrillic, Arabic, Chinese...) goes to the
// in-game dialog, which draws every script.
bool OnlyLatin(const std::string& text) {
  // Walks UTF-8 by lead byte. An "é" is C3 A9: the lead is in range and the second byte is
  // skipped. A Cyrillic letter starting with D0 ends the scan with false, and so does a
  // typographic quote, whose lead is E2.
  for (size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) continue;
    if (b < 0xC2 || b > 0xC9) return false;  // a character from U+0250 on (or malformed)
    ++i;                                      // the one continuation byte of U+0080..U+024F
  }
  return true;
}
}  // namespace

void SdlDialogs::ShowDialog(const std::string& title, const std::string& message,
                            const std::vector<std::string>& buttons, std::function<void(int)> onChoice) {
  std::vector<std::string> shown(buttons.begin(), buttons.begin() + std::min(buttons.size(), kMaxButtons));
  if (shown.size() < buttons.size())
    engine::Debug::LogWarning("dialogs: \"" + title + "\" has more than three buttons; the rest are left out");

  std::vector<SDL_MessageBoxButtonData> data;
  // Each button's id is its index, so SDL's answer can be passed on unchanged. The entries point
  // into the strings of `shown`, which must stay unmodified until the box has closed.
  for (size_t i = 0; i < shown.size(); ++i)
    data.push_back({i == 0 ? Uint32{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT} : Uint32{0}, static_cast<int>(i),
                    shown[i].c_str()});
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                               nullptr,
                               title.c_str(),
                               message.c_str(),
                               static_cast<int>(data.size()),
                               data.data(),
                               nullptr};
  const bool latin = OnlyLatin(title) && OnlyLatin(message) &&
                     std::all_of(shown.begin(), shown.end(), [](const std::string& b) { return OnlyLatin(b); });
  // With no fallback, text in other scripts still goes to the system box rather than being
  // dropped.
  if (!latin && fallback_) {
    fallback_->Show(title, message, shown, std::move(onChoice));
    return;
  }
  // Stays -1, the "no button" answer, unless SDL writes a button id.
  int choice = -1;
  if (SDL_ShowMessageBox(&box, &choice) == 0) {
    if (onChoice) onChoice(choice);
    return;
  }
  engine::Debug::LogWarning(std::string("dialogs: no system message box (") + SDL_GetError() + "); showing \"" + title +
                            "\" in the game");
  // onChoice is moved only on paths that end with the fallback, so it is still intact here, and
  // without a fallback the caller still gets an answer.
  if (fallback_) fallback_->Show(title, message, shown, std::move(onChoice));
  else if (onChoice) onChoice(-1);
}

std::string AddressForLog(const std::string& url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string::npos) return "(not a web address)";
  // The search starts after "://" so that the scheme's own slashes do not end it. With no path,
  // query or fragment, end is npos and substr keeps the whole address.
  const size_t end = url.find_first_of("/?#", scheme + 3);
  return url.substr(0, end);
}

bool SdlDialogs::OpenURL(const std::string& url) {
  if (!headless::IsWebAddress(url)) {
    engine::Debug::LogWarning("dialogs: refused to open an address that is not an http or https web page");
    return false;
  }
  // Success means the address was handed to the system, not that the page loaded.
  if (SDL_OpenURL(url.c_str()) != 0) {
    engine::Debug::LogWarning("dialogs: could not open " + AddressForLog(url) + " (" + SDL_GetError() + ")");
    return false;
  }
  engine::Debug::Log("dialogs: opened " + AddressForLog(url) + " in the browser");
  return true;
}

}  // namespace services
