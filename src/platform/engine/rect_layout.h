// Anchored rectangles: after a canvas has taken the window's size, every anchored object under it
// is placed against its parent's rectangle, parents before children (Transform::LayOutAgainst).
// Inactive objects are laid out too, so a panel opens in its place.
#pragma once

#include "platform/engine/screen.h"

namespace engine {

class GameObject;

// `canvas` is a root canvas whose rectangle is the window; `insets` are the safe-area insets in
// its units (for children marked insideSafeArea).
void LayOutCanvasTree(GameObject& canvas, const SafeInsets& insets);

}  // namespace engine
