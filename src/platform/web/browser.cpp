// The page's side of browser.h, as small pieces of JavaScript. Calls from the page back into the
// game go through the exported functions at the end of this file.
#include "platform/web/browser.h"

#include <emscripten.h>

namespace web {
namespace {

// Held in a function-local static, so it exists from the first call on. Its functions are empty
// until ListenToPage fills them, which is why the exported handlers test each one before calling
// it.
BrowserEvents& Listeners() {
  static BrowserEvents events;
  return events;
}

// Keeps the callback alive between MountSaveFolder returning and IndexedDB answering, which
// happens later.
std::function<void()>& SaveFolderReady() {
  static std::function<void()> ready;
  return ready;
}

}  // namespace
}  // namespace web

// ---- JavaScript ---------------------------------------------------------------------------------

EM_JS(void, lateral_js_vibrate, (const int* pattern, int count), {
  if (!navigator.vibrate) return;
  var ms = [];
  for (var i = 0; i < count; ++i) ms.push(HEAP32[(pattern >> 2) + i]);
  try { navigator.vibrate(ms); } catch (e) {}
});

EM_JS(void, lateral_js_open, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});

// stringToUTF8 writes at most `size` bytes including the ending 0, so a longer tag is cut, not
// overrun.
EM_JS(void, lateral_js_language, (char* buffer, int size), {
  var list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
  stringToUTF8(String(list[0] || ""), buffer, size);
});

// Only an explicit false counts as offline; a browser that leaves onLine undefined is taken as
// online.
EM_JS(int, lateral_js_online, (), { return navigator.onLine === false ? 0 : 1; });

// An iPad may present itself as a Mac ("MacIntel"), so more than one touch point tells it from a
// real one.
EM_JS(int, lateral_js_apple_axes, (), {
  var ua = navigator.userAgent || "";
  var apple = /iPhone|iPad|iPod/.test(ua) || (navigator.platform === "MacIntel" && navigator.maxTouchPoints > 1);
  return apple ? 1 : 0;
});

// The window.orientation fallback can give -90 where the first branch gives 270;
// OrientationFromScreenAngle treats both alike.
EM_JS(int, lateral_js_screen_angle, (), {
  if (screen.orientation && typeof screen.orientation.angle === "number") return screen.orientation.angle;
  return typeof window.orientation === "number" ? window.orientation : 0;
});

// Script cannot read env() directly, so a hidden element takes the insets as padding and its
// computed style gives them in pixels. The probe is created once and found by id afterwards. Sides
// are written as top, right, bottom, left, the order ReadSafeAreaInsets unpacks.
EM_JS(void, lateral_js_safe_area, (int* insets), {
  var probe = document.getElementById("safe-area-probe");
  if (!probe) {
    probe = document.createElement("div");
    probe.id = "safe-area-probe";
    probe.style.cssText = "position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;" +
      "padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)";
    document.body.appendChild(probe);
  }
  var cs = getComputedStyle(probe);
  var sides = [cs.paddingTop, cs.paddingRight, cs.paddingBottom, cs.paddingLeft];
  for (var i = 0; i < 4; ++i) HEAP32[(insets >> 2) + i] = Math.round(parseFloat(sides[i]) || 0);
});

// syncfs(true) copies IndexedDB into the memory folder and syncfs(false) copies it back. The mkdir
// error is swallowed because the folder may already exist.
EM_JS(void, lateral_js_mount, (const char* folder), {
  var dir = UTF8ToString(folder);
  try { FS.mkdir(dir); } catch (e) {}
  FS.mount(IDBFS, {}, dir);
  // One sync at a time; calls during one are folded into a single sync after it.
  var state = Module.lateralSave = { busy: false, again: false, synced: 0, failed: 0 };
  Module.lateralFlush = function() {
    // Three calls during one sync set this flag three times but lead to one further sync, which
    // picks up all their changes.
    if (state.busy) { state.again = true; return; }
    state.busy = true;
    FS.syncfs(false, function(err) {
      state.busy = false;
      if (err) { state.failed++; console.error("save: could not write to IndexedDB: " + err); }
      else state.synced++;
      // The flag is cleared before the call; left set, each sync would start another without end.
      // This runs after a failed sync too.
      if (state.again) { state.again = false; Module.lateralFlush(); }
    });
  };
  FS.syncfs(true, function(err) {
    // A failed read is only logged: the ready callback still runs, and the game starts with what
    // the folder holds.
    if (err) console.error("save: could not read from IndexedDB: " + err);
    Module["_lateral_web_save_folder_ready"]();
  });
});

// Does nothing before lateral_js_mount has defined lateralFlush.
EM_JS(void, lateral_js_flush, (), { if (Module.lateralFlush) Module.lateralFlush(); });

// Each call adds another set of listeners and none are removed, so call it once. Closing a page
// can fire both beforeunload and pagehide, so pageClosing must tolerate running twice.
EM_JS(void, lateral_js_listen, (), {
  var call = function(name, arg) { Module[name](arg); };
  window.addEventListener("online", function() { call("_lateral_web_online", 1); });
  window.addEventListener("offline", function() { call("_lateral_web_online", 0); });
  document.addEventListener("visibilitychange", function() {
    call("_lateral_web_visibility", document.visibilityState === "hidden" ? 1 : 0);
  });
  window.addEventListener("pagehide", function() { call("_lateral_web_page_closing", 0); });
  window.addEventListener("beforeunload", function() { call("_lateral_web_page_closing", 0); });
  var viewport = function() { call("_lateral_web_viewport_changed", 0); };
  window.addEventListener("resize", viewport);
  window.addEventListener("orientationchange", viewport);
  if (screen.orientation && screen.orientation.addEventListener) screen.orientation.addEventListener("change", viewport);
  if (window.visualViewport) window.visualViewport.addEventListener("resize", viewport);
});

EM_JS(void, lateral_js_first_frame, (), {
  Module.lateralFirstFrameMs = performance.now();
  var loading = document.getElementById("loading");
  if (loading) loading.remove();
  if (Module.onFirstFrame) Module.onFirstFrame();
});

// ---- C++ side -----------------------------------------------------------------------------------

namespace web {

// An empty pattern stops here, as navigator.vibrate([]) would cancel a running vibration.
void Vibrate(const std::vector<int>& patternMs) {
  if (!patternMs.empty()) lateral_js_vibrate(patternMs.data(), static_cast<int>(patternMs.size()));
}
void OpenInNewTab(const std::string& url) { lateral_js_open(url.c_str()); }
std::string PreferredLanguage() {
  char code[64] = {};
  lateral_js_language(code, sizeof code);
  return code;
}
bool IsOnline() { return lateral_js_online() != 0; }
bool UsesAppleMotionAxes() { return lateral_js_apple_axes() != 0; }
int ScreenAngle() { return lateral_js_screen_angle(); }

SafeAreaInsets ReadSafeAreaInsets() {
  int sides[4] = {0, 0, 0, 0};
  lateral_js_safe_area(sides);
  return {sides[0], sides[1], sides[2], sides[3]};
}

// The callback is stored before mounting starts, so it is in place when the load finishes.
void MountSaveFolder(const std::string& folder, std::function<void()> ready) {
  SaveFolderReady() = std::move(ready);
  lateral_js_mount(folder.c_str());
}
void FlushSaveFolder() { lateral_js_flush(); }

void ListenToPage(BrowserEvents events) {
  Listeners() = std::move(events);
  lateral_js_listen();
}

void MarkFirstFrame() { lateral_js_first_frame(); }

}  // namespace web

// Called by the page's JavaScript.
extern "C" {

// Moved into a local first, so the callback may itself call MountSaveFolder without replacing the
// function being run.
EMSCRIPTEN_KEEPALIVE void lateral_web_save_folder_ready() {
  if (auto ready = std::move(web::SaveFolderReady())) ready();
}
EMSCRIPTEN_KEEPALIVE void lateral_web_online(int online) {
  if (web::Listeners().onlineChanged) web::Listeners().onlineChanged(online != 0);
}
EMSCRIPTEN_KEEPALIVE void lateral_web_visibility(int hidden) {
  if (web::Listeners().visibilityChanged) web::Listeners().visibilityChanged(hidden != 0);
}
// The int is unused; the page's `call` helper passes one argument to every handler.
EMSCRIPTEN_KEEPALIVE void lateral_web_page_closing(int) {
  if (web::Listeners().pageClosing) web::Listeners().pageClosing();
}
EMSCRIPTEN_KEEPALIVE void lateral_web_viewport_changed(int) {
  if (web::Listeners().viewportChanged) web::Listeners().viewportChanged();
}

}  // extern "C"
