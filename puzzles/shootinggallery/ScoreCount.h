#pragma once
// The count-up the score popup and the score board share: each frame the timer grows by the
// frame time up to `seconds`, and `show` gets start + trunc(timer × score / seconds), until
// the shown value reaches `start + score`.
#include <functional>

#include "engine/core/Routine.h"

namespace Roadmoor {

engine::Routine CountScoreUp(int start, int score, float seconds, std::function<void(int)> show);

}  // namespace Roadmoor
