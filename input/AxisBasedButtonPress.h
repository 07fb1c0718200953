#pragma once
// AxisBasedButtonPress: turns an axis value fed once per frame into button edges. Pressed at
// or beyond the threshold: at or above it, or at or below it with trackNegativeAxis.
namespace Roadmoor {

class AxisBasedButtonPress {
 public:
  AxisBasedButtonPress(float pressedThreshold, bool trackNegativeAxis)
      : pressedThreshold(pressedThreshold), trackNegativeAxis(trackNegativeAxis) {}

  void Update(float newState) {
    oldPressed = curPressed;
    curPressed = trackNegativeAxis ? newState <= pressedThreshold : newState >= pressedThreshold;
    WasPressed = curPressed != oldPressed && curPressed;
    WasReleased = curPressed != oldPressed && !curPressed;
  }
  void Reset() { curPressed = oldPressed = WasPressed = WasReleased = false; }

  float pressedThreshold;
  bool trackNegativeAxis;
  bool curPressed = false;
  bool oldPressed = false;
  bool WasPressed = false;
  bool WasReleased = false;
};

}  // namespace Roadmoor
