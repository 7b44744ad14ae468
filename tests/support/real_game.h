// How tests start the real game: headless (recording services, no device touched), the
// repository's assets, and every game type registered.
#pragma once

#include "app/game_host.h"

HostOptions RealGameOptions();
GameHooks RealGameHooks();
