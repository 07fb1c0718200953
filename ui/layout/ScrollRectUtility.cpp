/*
 * Does its scrolling arithmetic in world units and converts to normalized positions only at the
 * ends. A scroll reads the current position as a point of the trimmed rectangle, adds a world
 * distance, converts back and clamps to 0..1. The tile form derives that distance from the content
 * size, the selection form from how far the entry sticks out of the viewport. Both start with
 * HasParts, so the helpers they call find content and view present.
 */
#include "ui/layout/ScrollRectUtility.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "ui/layout/RectTransformUtility.h"

namespace Cindervale::UI {

using engine::Rect;
using engine::ScrollRect;
using engine::Vector2;

namespace {

bool HasParts(const ScrollRect& scrollRect) {
  if (scrollRect.content && scrollRect.viewRect()) return true;
  engine::Log::Error("[ScrollRectUtility] Scroll view <i>'" + scrollRect.node().name() +
                         "'</i> has no content or viewport: it stays where it is",
                     &scrollRect);
  return false;
}

Vector2 Clamp01(const Vector2& v) { return glm::clamp(v, Vector2(0), Vector2(1)); }

}  // namespace

Rect ScrollRectUtility::TrimContentRect(const Vector2& contentPivot, const Rect& viewportRect,
                                        const Rect& contentRect) {
  // The size is the travel, not the content: a viewport 400 high over content 1000 high leaves
  // 600. Content smaller than the viewport gives 0 rather than a negative travel.
  return {viewportRect.x + contentPivot.x * viewportRect.width,
          viewportRect.y + contentPivot.y * viewportRect.height,
          std::max(0.0f, contentRect.width - viewportRect.width),
          std::max(0.0f, contentRect.height - viewportRect.height)};
}

Rect ScrollRectUtility::TrimContentRect(const Vector2& contentPivot,
                                        const engine::RectTransform& viewportTrans,
                                        const engine::RectTransform& contentTrans) {
  return TrimContentRect(contentPivot, RectTransformUtility::RectTransformToWorldRect(viewportTrans),
                         RectTransformUtility::RectTransformToWorldRect(contentTrans));
}

Rect ScrollRectUtility::TrimContentRect(const ScrollRect& scrollRect) {
  if (!HasParts(scrollRect)) return {};
  return TrimContentRect(scrollRect.content->pivot(), *scrollRect.viewRect(), *scrollRect.content);
}

Vector2 ScrollRectUtility::DenormalizePosition(const Vector2& normalizedPosition, const Rect& trimmedRect) {
  return trimmedRect.position() + normalizedPosition * trimmedRect.size();
}

Vector2 ScrollRectUtility::DenormalizePosition(const ScrollRect& scrollRect) {
  if (!HasParts(scrollRect)) return {};
  return DenormalizePosition(scrollRect.normalizedPosition(), TrimContentRect(scrollRect));
}

// The inverse of DenormalizePosition on an axis with travel. The size test also prevents a
// division by zero where the content fits the viewport.
Vector2 ScrollRectUtility::NormalizePosition(const Vector2& position, const Rect& trimmedRect) {
  Vector2 result(0);
  for (int axis = 0; axis < 2; ++axis)
    if (trimmedRect.size()[axis] > 0)
      result[axis] = (position[axis] - trimmedRect.position()[axis]) / trimmedRect.size()[axis];
  return result;
}

Vector2 ScrollRectUtility::NormalizePosition(const Vector2& position, const ScrollRect& scrollRect) {
  if (!HasParts(scrollRect)) return {};
  return NormalizePosition(position, TrimContentRect(scrollRect));
}

// The result is a world distance despite the name, to be added to a denormalized position: content
// 1000 high in 10 tiles gives 200 for an amount of 2. Fractional amounts and tile counts work as
// well.
Vector2 ScrollRectUtility::GetNormalizedTileOffset(const Vector2& scrollAmount, const Vector2& tileCount,
                                                   const ScrollRect& scrollRect) {
  if (!HasParts(scrollRect)) return {};
  const Rect content = RectTransformUtility::RectTransformToWorldRect(*scrollRect.content);
  Vector2 offset(0);
  for (int axis = 0; axis < 2; ++axis)
    if (tileCount[axis] > 0) offset[axis] = scrollAmount[axis] * (content.size()[axis] / tileCount[axis]);
  return offset;
}

void ScrollRectUtility::ScrollTiledList(const Vector2& scrollAmount, const Vector2& tileCount,
                                        ScrollRect& scrollRect) {
  if (!HasParts(scrollRect)) return;
  // With travel 600, tiles of 100 and a position of 0.5, one tile leads to 300 + 100 = 400 past
  // the start, which normalizes to about 0.667. The rectangle's own origin cancels out between the
  // two conversions.
  const Vector2 target =
      DenormalizePosition(scrollRect) + GetNormalizedTileOffset(scrollAmount, tileCount, scrollRect);
  // An axis without travel is set to 0 here, even when no scrolling was asked for on it.
  scrollRect.SetNormalizedPosition(Clamp01(NormalizePosition(target, scrollRect)));
}

void ScrollRectUtility::ScrollListToSelection(const engine::RectTransform& selectionTrans,
                                              ScrollRect& scrollRect) {
  if (!HasParts(scrollRect)) return;
  const Rect s = RectTransformUtility::RectTransformToWorldRect(selectionTrans);
  const Rect v = RectTransformUtility::RectTransformToWorldRect(*scrollRect.viewRect());
  // Each value is the overhang past one viewport edge, or 0 when the entry does not cross it.
  const float left = std::max(0.0f, v.xMin() - s.xMin()), right = std::max(0.0f, s.xMax() - v.xMax());
  const float bottom = std::max(0.0f, v.yMin() - s.yMin()), top = std::max(0.0f, s.yMax() - v.yMax());
  // A viewport spanning 0 to 400 and an entry spanning 380 to 480 give a top overhang of 80, so
  // the position rises by 80; with travel 600 that is about 0.133. An entry fully in view gives a
  // zero shift.
  const Vector2 shift(left > 0 ? -left : right, bottom > 0 ? -bottom : top);
  scrollRect.SetNormalizedPosition(
      Clamp01(NormalizePosition(DenormalizePosition(scrollRect) + shift, scrollRect)));
}

}  // namespace Cindervale::UI
