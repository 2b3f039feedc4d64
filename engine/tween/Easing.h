// The easing curves: map a tween's progress t in [0, 1] to the eased progress (0 at 0, 1 at 1;
// back and elastic curves overshoot in between). Unset eases out-quad, the default of every tween.
#pragma once

#include "engine/tween/Ease.h"

namespace engine {

float EvaluateEase(Ease ease, float t);

}  // namespace engine
