/*
 * Counts a shown number up over several frames as a routine.
 */
#include "puzzles/shootinggallery/ScoreCount.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace Roadmoor {

engine::Routine CountScoreUp(int start, int score, float seconds, std::function<void(int)> show) {
  float timer = 0.0f;
  while (true) {
    timer = std::min(timer + engine::Time::deltaTime(), seconds);
    // No fade time: the whole score at once.
    const float share = seconds > 0.0f ? timer / seconds : 1.0f;
    // From 100 with score 50 over 0.5 s, a timer of 0.25 gives share 0.5 and shows 100 + 25 = 125.
    const int shown = start + static_cast<int>(std::trunc(share * static_cast<float>(score)));
    show(shown);
    if (shown >= start + score) co_return;
    co_await engine::NextFrame();
  }
}

}  // namespace Roadmoor
