#pragma once
// ScrollRectUtility: scrolling a scroll view by whole entries and to an entry. T below is the
// trimmed rectangle of a scroll view: it starts at the viewport's pivot point and its size
// is how far the content can travel past the viewport, so a normalized position maps to a
// point in it. Positions and sizes are in world units. The forms taking a scroll view need
// its content and view (the viewport, else its own rect transform): without them they log
// one error and return zero or change nothing.
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Cindervale::UI {

class ScrollRectUtility {
 public:
  [[nodiscard]] static engine::Rect TrimContentRect(const engine::Vector2& contentPivot,
                                                    const engine::Rect& viewportRect,
                                                    const engine::Rect& contentRect);
  [[nodiscard]] static engine::Rect TrimContentRect(const engine::Vector2& contentPivot,
                                                    const engine::RectTransform& viewportTrans,
                                                    const engine::RectTransform& contentTrans);
  [[nodiscard]] static engine::Rect TrimContentRect(const engine::ScrollRect& scrollRect);

  [[nodiscard]] static engine::Vector2 DenormalizePosition(const engine::Vector2& normalizedPosition,
                                                           const engine::Rect& trimmedRect);
  // The scroll view's current position as a point of its T.
  [[nodiscard]] static engine::Vector2 DenormalizePosition(const engine::ScrollRect& scrollRect);
  // 0 on an axis along which T has no size.
  [[nodiscard]] static engine::Vector2 NormalizePosition(const engine::Vector2& position,
                                                         const engine::Rect& trimmedRect);
  [[nodiscard]] static engine::Vector2 NormalizePosition(const engine::Vector2& position,
                                                         const engine::ScrollRect& scrollRect);

  // The distance of scrollAmount tiles per axis, the content divided into tileCount tiles;
  // 0 on an axis of no tiles.
  [[nodiscard]] static engine::Vector2 GetNormalizedTileOffset(const engine::Vector2& scrollAmount,
                                                               const engine::Vector2& tileCount,
                                                               const engine::ScrollRect& scrollRect);
  // Moves by that distance, never past either end.
  static void ScrollTiledList(const engine::Vector2& scrollAmount, const engine::Vector2& tileCount,
                              engine::ScrollRect& scrollRect);
  // Moves the least that brings the entry into the viewport; an entry larger than the
  // viewport is aligned at its left or bottom edge. Never past either end.
  static void ScrollListToSelection(const engine::RectTransform& selectionTrans,
                                    engine::ScrollRect& scrollRect);
};

}  // namespace Cindervale::UI
