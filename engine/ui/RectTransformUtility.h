#pragma once
// RectTransformUtility: screen points against user-interface rectangles.
// What this stand-in cannot do: points seen through a camera (screen-overlay canvases only).
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

struct RectTransformUtility {
  // The point of the rectangle's plane under the screen point, in the rectangle's own space;
  // false when that plane lies edge-on to the screen.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                 Vector2& localPoint);
};

}  // namespace engine
