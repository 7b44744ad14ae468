// The few things of the browser page the game needs that SDL does not offer, each a thin call
// into the page's JavaScript (browser.cpp). Events the page reports back (online, the page being
// hidden or closed, the screen turning, safe-area changes) arrive through BrowserEvents.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace web {

// navigator.vibrate(pattern); nothing where the browser has no motor.
void Vibrate(const std::vector<int>& patternMs);
// window.open(url, "_blank", "noopener"): the new tab cannot reach back into the game.
void OpenInNewTab(const std::string& url);
// The first of navigator.languages (or navigator.language), e.g. "de-AT"; "" when none.
std::string PreferredLanguage();
bool IsOnline();
// Safari on iPhone/iPad reports motion with the opposite signs of other browsers.
bool UsesAppleMotionAxes();
// screen.orientation.angle (or window.orientation): 0, 90, 180 or 270.
int ScreenAngle();

// The page's safe area (env(safe-area-inset-*)) in CSS pixels: notches, rounded corners and the
// home indicator. All zero on screens without them.
struct SafeAreaInsets {
  int top = 0, right = 0, bottom = 0, left = 0;
};
SafeAreaInsets ReadSafeAreaInsets();

// The save folder: IDBFS mounted at `folder`, filled from IndexedDB, then `ready` runs.
void MountSaveFolder(const std::string& folder, std::function<void()> ready);
// Writes the save folder back to IndexedDB. Calls made while a sync runs are folded into one more.
void FlushSaveFolder();

// The page tells the game, on the main thread, between frames.
struct BrowserEvents {
  std::function<void(bool online)> onlineChanged;
  std::function<void(bool hidden)> visibilityChanged;  // visibilitychange
  std::function<void()> pageClosing;                   // pagehide / beforeunload: save now
  std::function<void()> viewportChanged;               // resize, orientationchange
};
void ListenToPage(BrowserEvents events);

// The loading indicator goes once the first frame is on the canvas; the moment is kept in
// Module.lateralFirstFrameMs (performance.now()) for the start-up measurement.
void MarkFirstFrame();

}  // namespace web
