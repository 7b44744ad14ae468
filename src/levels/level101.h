// Level 101, the last one: a birthday party for the hundred-and-first level. "Tap the biggest
// number": the balloons carry big printed numbers, but the biggest value is the small 101 on the
// cake. The template's answer areas (ChoiceController) decide and finish; the script only hands
// over its texts.
#pragma once

#include "levels/level_script.h"

namespace lateral {

class Level101 : public LevelScript {};

void RegisterLevel101(engine::Registry& r);

}  // namespace lateral
