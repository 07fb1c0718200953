#pragma once
// ScrollRect: the scrolling container of the canvas system: a viewport (its own rect
// transform when none is set) and a content node that moves inside it. The normalized
// position is read from where the content stands: per axis 0 when the content's left
// (bottom) edge is at the viewport's, 1 when its right (top) edge is; setting it moves the
// content's anchored position. An axis along which the content is no larger than the
// viewport reads 0, and setting it puts the content's lower edge at value x (viewport size
// - content size) above the viewport's. Without a content node it reads (0, 0) and setting
// does nothing.
// What this stand-in cannot do: dragging, inertia, elasticity, scrollbars, clamping.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Component {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;

  // The viewport, else the scroll view's own rect transform (null when it has none).
  [[nodiscard]] RectTransform* viewRect() const;

  [[nodiscard]] Vector2 normalizedPosition() const;
  void SetNormalizedPosition(const Vector2& value);
  [[nodiscard]] float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value);
  [[nodiscard]] float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value);

  static void Describe(TypeBuilder<ScrollRect>& t);

 private:
  // The content's rectangle in the view's space.
  [[nodiscard]] Rect ContentBounds(const RectTransform& view) const;
  void SetAxis(int axis, float value);
};

}  // namespace engine
