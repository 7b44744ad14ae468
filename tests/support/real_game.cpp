/*
 * Builds fresh headless options and game hooks for each caller.
 */
#include "support/real_game.h"

HostOptions RealGameOptions() {
  HostOptions o;
  o.headless = true;
  o.assetDir = LATERAL_ASSET_DIR;
  return o;
}

GameHooks RealGameHooks() {
  GameHooks hooks;
  InstallGameHooks(hooks);
  return hooks;
}
