#pragma once
// RectExtensions: growing rectangles to hold points and other rectangles.
#include "engine/core/Math.h"

class RectExtensions {
 public:
  // The rectangle itself when it holds the point, else grown just enough to reach it.
  [[nodiscard]] static engine::Rect Encapsulate(const engine::Rect& rect, const engine::Vector2& point);
  // The smallest rectangle holding both.
  [[nodiscard]] static engine::Rect Encapsulate(const engine::Rect& rect, const engine::Rect& other);
};
