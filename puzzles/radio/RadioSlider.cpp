/*
 * Places the panel handle; p is not clamped: ends -100 and 100 with 0.75 give 50.
 */
#include "puzzles/radio/RadioSlider.h"

#include <glm/common.hpp>

namespace Roadmoor {

void RadioSlider::UpdateHandlePosition(float p) {
  engine::RectTransform* rect = handle.Get();
  if (!rect) return;
  rect->SetAnchoredPosition({glm::mix(minPositionX, maxPositionX, p), rect->anchoredPosition().y});
}

}  // namespace Roadmoor
