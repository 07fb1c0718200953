#pragma once
// When a VR overlay's fade has run its course: once the elapsed time is not below the
// duration, so a duration of 0, a negative one or one that is not a number ends the fade in
// the step that reads it; an endless duration ends it too rather than never.
#include <cmath>

namespace Roadmoor::VR {

inline bool FadeTimeIsUp(float elapsed, float duration) { return !(elapsed < duration) || !std::isfinite(duration); }

}  // namespace Roadmoor::VR
