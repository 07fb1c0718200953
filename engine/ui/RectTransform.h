#pragma once
// RectTransform: the rectangle layout of a user-interface node. Its rectangle is placed
// against the parent's (a parent without one counts as a zero rectangle at its origin):
// the anchors pick a part of the parent's rectangle, the size delta is added to that part's
// size, and the anchored position puts the pivot relative to the anchors' reference point.
// The node's local x and y follow: each setter (and Awake, for values read from a scene)
// places the node and its children again; the node's local z, rotation and scale stay its own.
// A placement that changes a rectangle's size tells its node's listeners
// (RectTransformDimensionsChange.h).
// What this stand-in cannot do: driven properties, rotation of the rectangle in its plane.
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/Reflection.h"

namespace engine {

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  [[nodiscard]] const Vector2& anchorMin() const { return anchorMin_; }
  void SetAnchorMin(const Vector2& value);
  [[nodiscard]] const Vector2& anchorMax() const { return anchorMax_; }
  void SetAnchorMax(const Vector2& value);
  [[nodiscard]] const Vector2& pivot() const { return pivot_; }
  void SetPivot(const Vector2& value);
  [[nodiscard]] const Vector2& anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(const Vector2& value);
  [[nodiscard]] const Vector2& sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(const Vector2& value);
  // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
  [[nodiscard]] Vector2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  void SetOffsetMin(const Vector2& value);
  [[nodiscard]] Vector2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2(1) - pivot_); }
  void SetOffsetMax(const Vector2& value);
  // The size along one axis becomes `size`, whatever the anchors span.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in the node's own space (the pivot at the origin).
  [[nodiscard]] Rect rect() const;
  // Lower-left, upper-left, upper-right, lower-right; in the node's space or in world space.
  void GetLocalCorners(std::array<Vector3, 4>& corners) const;
  void GetWorldCorners(std::array<Vector3, 4>& corners) const;
  [[nodiscard]] bool IsChildOf(const Node& ancestor) const { return node().IsChildOf(ancestor); }
  // The parent node's rect transform, or null.
  [[nodiscard]] RectTransform* parentRect() const;

  // Places this node and every rect transform below it again (after a change of parent).
  void ForceUpdateRectTransforms();

  static void Describe(TypeBuilder<RectTransform>& t);

 protected:
  void Awake() override { ForceUpdateRectTransforms(); }

 private:
  Vector2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
  Vector2 anchoredPosition_{0.0f}, sizeDelta_{100.0f};
  std::optional<Vector2> placedSize_;  // the size at the last placement
};

}  // namespace engine
