// The game's current frame as pixels, for tests that check what a player sees: the host's own
// --screenshot path renders a PNG into the test's temporary folder, which is read back and removed.
#pragma once

#include <string>

#include "platform/sdl/rgba_image.h"

class GameHost;

// `tag` keeps the file names of one test apart; a failure is reported and gives an empty image.
sdl::RgbaImage ScreenshotImage(GameHost& host, const std::string& tag);
