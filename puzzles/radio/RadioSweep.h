#pragma once
// The back-and-forth sweep both radio puzzles run on their two values, and the button rule
// that starts and stops it. The puzzles keep two enumerations of the same values, so these
// are written once for either.
#include <algorithm>

namespace Roadmoor::RadioSweep {

// One step of a sweep taking `sweepTime` seconds from 0 to 1; the value bounces at the ends
// and is returned clamped to 0..1. An `off` state leaves it.
template <class State>
void Step(State& state, float& value, float dt, float sweepTime) {
  if (state == State::decreasing) {
    value -= dt / sweepTime;
    if (value <= 0.0f) state = State::increasing;
  } else if (state == State::increasing) {
    value += dt / sweepTime;
    if (value >= 1.0f) state = State::decreasing;
  }
  value = std::clamp(value, 0.0f, 1.0f);
}

// The way a sweep starts again: opposite to the way it went when last stopped.
template <class State>
[[nodiscard]] State Resume(State lastStopped) {
  return lastStopped == State::decreasing ? State::increasing : State::decreasing;
}

// A press on the button of `own`: a running sweep stops (its state remembered) and true is
// returned, the caller then checks for the solve; else `own` starts in `start` and `other`
// goes off without being remembered.
template <class State>
bool Press(State& own, State& lastOwn, State& other, State start) {
  if (own != State::off) {
    lastOwn = own;
    own = State::off;
    return true;
  }
  own = start;
  other = State::off;
  return false;
}

}  // namespace Roadmoor::RadioSweep
