// Read-only views of the running game for the browser tests and the benchmark page script
// (window.Module._lateral_debug_state() and friends, see debug_hooks.cpp). They never change the
// game: every input in a test is a real browser event.
#pragma once

namespace web {

class WebApp;
void SetDebugTarget(WebApp* app);

}  // namespace web
