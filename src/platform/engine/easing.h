// Easing curves by their standard (Penner) names, as one table of float(float) functions.
// Every curve maps 0 to 0 and 1 to 1; Back and Elastic overshoot in between.
#pragma once

#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Count
};

constexpr Ease kDefaultEase = Ease::OutQuad;  // what a tween uses when none is named

float Evaluate(Ease ease, float t);  // t in 0..1
const char* EaseName(Ease ease);
bool ParseEase(std::string_view name, Ease& out);

}  // namespace engine
