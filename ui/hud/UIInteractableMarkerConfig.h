#pragma once
// UIInteractableMarkerConfig: the settings every interactable marker shares, and the blink
// they all show: the alpha runs between the two opacities at one unit per
// markerBlinkingSpeed seconds (0.2 to 0.8 at 0.5 per second by default).
#include <limits>

namespace Roadmoor::UI {

struct UIInteractableMarkerConfig {
  bool showInteractableMarkers = false;  // copied into each interactable as its marker is made
  float markerBlinkingSpeed = 2.0f;      // seconds per unit of alpha
  float markerMinOpacity = 0.2f;
  float markerMaxOpacity = 0.8f;
  bool fadeIn = true;
  float alpha = 0.0f;

  // A speed of 0 or less jumps straight to the far end.
  void CalculateMarkerAlpha(float deltaTime) {
    const float step = markerBlinkingSpeed > 0 ? deltaTime / markerBlinkingSpeed : std::numeric_limits<float>::infinity();
    if (fadeIn) {
      alpha += step;
      if (alpha >= markerMaxOpacity) {
        alpha = markerMaxOpacity;
        fadeIn = false;
      }
    } else {
      alpha -= step;
      if (alpha <= markerMinOpacity) {
        alpha = markerMinOpacity;
        fadeIn = true;
      }
    }
  }
};

}  // namespace Roadmoor::UI
