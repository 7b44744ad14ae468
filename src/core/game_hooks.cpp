// The game's side of the app hooks. Nothing is installed yet: the app runs the scene as it is.
#include "app/game_hooks.h"

void InstallGameHooks(GameHooks& hooks) { (void)hooks; }
