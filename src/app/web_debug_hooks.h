// Read-only views of the game running in a browser page, for the browser tests and the browser
// benchmark (window.Module._lateral_debug_state() and friends, see web_debug_hooks.cpp). They never
// change the game: every input in a test is a real browser event.
#pragma once

class GameHost;
namespace web {
class PageLoop;
}

void SetWebDebugTarget(GameHost* host, const web::PageLoop* loop);
