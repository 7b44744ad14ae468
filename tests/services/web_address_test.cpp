// Which addresses the game may hand to the browser.
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/headless/recording_dialogs.h"
#include "platform/services/sdl_dialogs.h"

namespace {

// Checks the rule for web addresses at three points: IsWebAddress against a table, OpenURL of both
// dialog classes against the table's refused rows, and AddressForLog, which cuts an address down
// to scheme and host. The later tests give SdlDialogs a fake in-game dialog and check when it is
// used, what it is shown and how its answer comes back. Tests that log switch the global echo off
// and must switch it on again themselves.
struct Case {
  const char* url;
  bool accepted;
};

// The scheme is compared without regard to case, and an escaped space (%20) passes where a raw one
// is refused. The last row ends in the DEL control character, which is refused although it is not
// a space.
const Case kCases[] = {
    {"https://lateral-game.example.com/feedback", true},
    {"http://example.com", true},
    {"HTTPS://EXAMPLE.COM/Terms?lang=de#top", true},
    {"https://example.com/a%20b", true},
    {"", false},
    {"https://", false},
    {"https:///path-without-host", false},
    {"http:example.com", false},
    {"ftp://example.com/file", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"mailto:someone@example.com", false},
    {"market://details?id=x", false},
    {"example.com", false},
    {"--help", false},
    {" https://example.com", false},
    {"https://example.com/a b", false},
    {"https://example.com/\n--new-window", false},
    {"https://example.com/\x7f", false},
};

TEST(WebAddress, OnlyHttpAndHttpsAddressesWithAHostAndNoSpacesPass) {
  // The quotes in the message make an empty address or a leading space visible when a row fails.
  for (const Case& c : kCases) EXPECT_EQ(headless::IsWebAddress(c.url), c.accepted) << "'" << c.url << "'";
}

TEST(WebAddress, RefusedAddressesReachNeitherTheBrowserNorTheRecord) {
  engine::Debug::SetEcho(false);
  services::SdlDialogs sdl;
  headless::RecordingDialogs recording;
  for (const Case& c : kCases) {
    if (c.accepted) continue;  // an accepted one would really open a browser here
    EXPECT_FALSE(sdl.OpenURL(c.url)) << c.url;
    EXPECT_FALSE(recording.OpenURL(c.url)) << c.url;
  }
  // Only the recording class gets an accepted address, because it notes the address and opens
  // nothing. The single entry expected below also shows that the refused ones left no trace.
  EXPECT_TRUE(recording.OpenURL("https://example.com/privacy"));
  EXPECT_EQ(recording.openedUrls(), (std::vector<std::string>{"https://example.com/privacy"}));
  engine::Debug::SetEcho(true);
}

TEST(WebAddress, LogsShowOnlySchemeAndHost) {
  EXPECT_EQ(services::AddressForLog("https://example.com/feedback?user=42&token=abc"), "https://example.com");
  // A fragment may follow the host with no slash between them, so the cut cannot rely on finding a
  // slash.
  EXPECT_EQ(services::AddressForLog("http://example.com#x"), "http://example.com");
  EXPECT_EQ(services::AddressForLog("https://example.com"), "https://example.com");
}

}  // namespace

#include <cstdlib>

#include "platform/services/dialog_overlay.h"

namespace {

// Notes what it was asked to show and answers at once with index 2, inside Show. The tests can
// therefore check the choice straight after ShowDialog returns, without running any event loop.
class RecordingInGameDialog : public services::InGameDialog {
 public:
  void Show(const std::string& title, const std::string&, const std::vector<std::string>& buttons,
            std::function<void(int)> onChoice) override {
    shownTitle = title;
    shownButtons = buttons;
    onChoice(2);
  }
  bool visible() const override { return false; }
  std::string shownTitle;
  std::vector<std::string> shownButtons;
};

TEST(SdlDialogs, WithoutASystemMessageBoxTheDialogIsShownInTheGame) {
  // On a desktop the real message box would open and wait for a click, so the test is skipped
  // there.
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a desktop is running here";
  engine::Debug::SetEcho(false);
  RecordingInGameDialog fallback;
  services::SdlDialogs dialogs(&fallback);
  // Not a valid button index, so a callback that never ran is told apart from any real answer.
  int choice = -5;
  dialogs.ShowDialog("Rate This App", "Please take a moment to rate this App", {"Rate Now", "Later", "No, Thanks", "More"},
                     [&](int c) { choice = c; });
  EXPECT_EQ(fallback.shownTitle, "Rate This App");
  // Four buttons go in and three arrive: "More" is dropped. Counting from 0, the fake's answer 2
  // is "No, Thanks".
  EXPECT_EQ(fallback.shownButtons, (std::vector<std::string>{"Rate Now", "Later", "No, Thanks"}));
  EXPECT_EQ(choice, 2);
  engine::Debug::SetEcho(true);
}

TEST(SdlDialogs, TextsBeyondLatinAreShownInTheGameEvenWithADesktop) {
  // The system box has no shaping and no font fallback; the in-game dialog has both. (A Latin
  // title would open a real system box on a desktop, so it is not tried here.)
  for (const char* title : {"قيّم التطبيق", "アプリを評価", "앱 평가", "Оцените", "评价"}) {
    SCOPED_TRACE(title);
    RecordingInGameDialog fallback;
    services::SdlDialogs dialogs(&fallback);
    int choice = -5;
    // There is one button here, yet the fake still answers 2; the check below shows only that the
    // answer is passed on unchanged.
    dialogs.ShowDialog(title, "...", {"OK"}, [&](int chosen) { choice = chosen; });
    EXPECT_EQ(fallback.shownTitle, title);
    EXPECT_EQ(choice, 2);
  }
}

}  // namespace
