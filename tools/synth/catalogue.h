#pragma once
// The list of clips the game ships, in the sound manager's slot order, with the names
// level templates use for them and the file each is written to.

#include <span>
#include <string_view>

#include "clip.h"

namespace synth {

struct Recipe {
  std::string_view name;      // clip name in sounds.json
  std::string_view fileName;  // under sounds/
  Clip (*render)();
  bool loops;                 // music: no edge fades, its end runs into its start
};

// The 22 effects, slot 0 to 21.
std::span<const Recipe> effectRecipes();
const Recipe& musicRecipe();

// Renders a recipe and finishes it: edge fades (not for loops) and peaks at -1 dBFS.
Clip renderFinished(const Recipe& recipe);

}  // namespace synth
