/*
 * Turns the corners of rect transforms into plain rectangles, then compares two such rectangles
 * for relative placement and for a fitting scale. Divisions go through one helper, so a zero size
 * gives 0 instead of infinity or NaN.
 */
#include "ui/layout/RectTransformUtility.h"

#include <algorithm>
#include <array>

namespace Tarnwick::UI {

namespace {
float Ratio(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

// Uses corners 0 and 2, which lie opposite each other, and drops z. The result is therefore no
// bounding box for a rotated transform.
engine::Rect Span(const std::array<engine::Vector3, 4>& corners) {
  const engine::Vector2 low(corners[0]), size = engine::Vector2(corners[2]) - low;
  return {low.x, low.y, size.x, size.y};
}
}  // namespace

engine::Rect RectTransformUtility::RectTransformToWorldRect(const engine::RectTransform& rectTransform) {
  std::array<engine::Vector3, 4> corners;
  rectTransform.GetWorldCorners(corners);
  return Span(corners);
}

engine::Rect RectTransformUtility::RectTransformToLocalRect(const engine::RectTransform& rectTransform) {
  std::array<engine::Vector3, 4> corners;
  rectTransform.GetLocalCorners(corners);
  return Span(corners);
}

engine::Rect RectTransformUtility::RectTransformToRelativeRect(const engine::RectTransform& childTransform,
                                                               const engine::RectTransform& parentTransform) {
  const engine::Rect child = RectTransformToWorldRect(childTransform);
  const engine::Rect parent = RectTransformToWorldRect(parentTransform);
  // A child at x 150 with width 50, in a parent at x 100 with width 200, gets x 0.25 and width
  // 0.25.
  return {Ratio(child.x - parent.x, parent.width), Ratio(child.y - parent.y, parent.height),
          Ratio(child.width, parent.width), Ratio(child.height, parent.height)};
}

float RectTransformUtility::GetScaleToFitRectTransform(const engine::RectTransform& srcTransform,
                                                       const engine::RectTransform& dstTransform) {
  const engine::Rect src = RectTransformToLocalRect(srcTransform);
  const engine::Rect dst = RectTransformToLocalRect(dstTransform);
  // The smaller ratio keeps both axes inside: a 100 by 50 source in a 300 by 100 destination gives
  // 3 and 2, so 2.
  return std::min(Ratio(dst.width, src.width), Ratio(dst.height, src.height));
}

}  // namespace Tarnwick::UI
