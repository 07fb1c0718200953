/*
 * Reads and sets how far the content is scrolled by comparing the content's and the viewport's
 * rectangles in the view's own space. Reading divides the distance between their lower edges by
 * the hidden length; setting works out the shift that gives the wanted distance and adds it to the
 * content's anchored position. Both measure afresh, so no scroll position is stored here.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <array>

#include "engine/core/Node.h"

namespace engine {

RectTransform* ScrollRect::viewRect() const {
  return viewport ? viewport.Get() : GetComponent<RectTransform>();
}

Rect ScrollRect::ContentBounds(const RectTransform& view) const {
  std::array<Vector3, 4> corners;
  content->GetWorldCorners(corners);
  Vector2 low(view.node().InverseTransformPoint(corners[0])), high = low;
  for (const Vector3& corner : corners) {
    const Vector2 p(view.node().InverseTransformPoint(corner));
    // Folds the corners into an upright box, because with rotated content corners[0] need not hold
    // the lowest x and y.
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

Vector2 ScrollRect::normalizedPosition() const {
  const RectTransform* view = viewRect();
  if (!content || !view) return Vector2(0);
  const Rect viewBounds = view->rect();
  const Rect contentBounds = ContentBounds(*view);
  Vector2 result(0);
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = contentBounds.size()[axis] - viewBounds.size()[axis];
    // Content 300 long in a view of 100 hides 200; with its lower edge 50 below the view's, the
    // position is 50 / 200 = 0.25.
    if (hidden > 0) result[axis] = (viewBounds.min()[axis] - contentBounds.min()[axis]) / hidden;
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
  SetAxis(0, value.x);
  SetAxis(1, value.y);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetAxis(0, value); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetAxis(1, value); }

void ScrollRect::SetAxis(int axis, float value) {
  RectTransform* view = viewRect();
  if (!content || !view) return;
  const Rect viewBounds = view->rect();
  const Rect contentBounds = ContentBounds(*view);
  const float hidden = contentBounds.size()[axis] - viewBounds.size()[axis];
  Vector3 shift(0);
  shift[axis] = viewBounds.min()[axis] - value * hidden - contentBounds.min()[axis];
  if (shift[axis] == 0) return;
  // From the view's space into the space of the content's parent.
  const Vector3 from = view->node().TransformPoint(Vector3(0));
  // Converting two points and subtracting them cancels the translation, so only rotation and scale
  // act on the shift.
  const Vector3 to = view->node().TransformPoint(shift);
  const Node* parent = content->node().parent();
  const Vector3 local =
      parent ? parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from) : to - from;
  content->SetAnchoredPosition(content->anchoredPosition() + Vector2(local));
}

void ScrollRect::Describe(TypeBuilder<ScrollRect>& t) {
  t.Field("content", &ScrollRect::content).Field("viewport", &ScrollRect::viewport);
}

}  // namespace engine
