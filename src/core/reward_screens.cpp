/*
 * Defines both shared screen pointers, null until a screen sets them.
 */
#include "core/reward_screens.h"

namespace lateral {

GiftScreen* GiftScreen::current = nullptr;
WheelScreen* WheelScreen::current = nullptr;

}  // namespace lateral
