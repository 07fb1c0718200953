/*
 * Both overloads take the smallest and largest coordinates on each axis and build a new rectangle
 * from them, leaving their arguments unchanged.
 */
#include "ui/layout/RectExtensions.h"

engine::Rect RectExtensions::Encapsulate(const engine::Rect& rect, const engine::Vector2& point) {
  if (rect.Contains(point)) return rect;
  // A rectangle from (0, 0) to (2, 2) and the point (3, 1) give (0, 0) to (3, 2).
  const engine::Vector2 low = glm::min(rect.min(), point), high = glm::max(rect.max(), point);
  return engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

engine::Rect RectExtensions::Encapsulate(const engine::Rect& rect, const engine::Rect& other) {
  const engine::Vector2 low = glm::min(rect.min(), other.min()), high = glm::max(rect.max(), other.max());
  return engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}
