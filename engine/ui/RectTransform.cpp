/*
 * Computes a user-interface rectangle from its anchors, pivot, anchored position and size delta,
 * and writes the result into the node's local position. Each setter stores its value and then
 * calls ForceUpdateRectTransforms, which places the node, tells listeners of a changed size and
 * goes on into the children. rect() is not cached: it climbs the parents on each call, so it
 * reflects a new value as soon as the field is stored.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransformDimensionsChange.h"

namespace engine {

namespace {
Rect ParentRectOf(const RectTransform& t) {
  const RectTransform* parent = t.parentRect();
  return parent ? parent->rect() : Rect{};
}
}  // namespace

void RectTransform::SetAnchorMin(const Vector2& value) {
  anchorMin_ = value;
  ForceUpdateRectTransforms();
}
void RectTransform::SetAnchorMax(const Vector2& value) {
  anchorMax_ = value;
  ForceUpdateRectTransforms();
}
void RectTransform::SetPivot(const Vector2& value) {
  pivot_ = value;
  ForceUpdateRectTransforms();
}
void RectTransform::SetAnchoredPosition(const Vector2& value) {
  anchoredPosition_ = value;
  ForceUpdateRectTransforms();
}
void RectTransform::SetSizeDelta(const Vector2& value) {
  sizeDelta_ = value;
  ForceUpdateRectTransforms();
}

void RectTransform::SetOffsetMin(const Vector2& value) {
  // Moves the lower-left corner alone. With pivot 0.5 and a shift of 10, the size shrinks by 10
  // and the pivot moves by 5, which leaves offsetMax where it was.
  const Vector2 shift = value - offsetMin();
  sizeDelta_ -= shift;
  anchoredPosition_ += shift * (Vector2(1) - pivot_);
  ForceUpdateRectTransforms();
}

void RectTransform::SetOffsetMax(const Vector2& value) {
  const Vector2 shift = value - offsetMax();
  sizeDelta_ += shift;
  anchoredPosition_ += shift * pivot_;
  ForceUpdateRectTransforms();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  // With a parent 200 wide and anchors at 0.25 and 0.75, the anchors span 100, so a size of 150
  // stores a delta of 50.
  sizeDelta_[i] = size - ParentRectOf(*this).size()[i] * (anchorMax_[i] - anchorMin_[i]);
  ForceUpdateRectTransforms();
}

Rect RectTransform::rect() const {
  const Vector2 size = ParentRectOf(*this).size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  // Size 100 with pivot 0.25 runs from -25 to 75, which keeps the pivot at zero.
  const Vector2 origin = -pivot_ * size;
  return {origin.x, origin.y, size.x, size.y};
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
  const Rect r = rect();
  corners = {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
             Vector3(r.xMax(), r.yMin(), 0)};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
  GetLocalCorners(corners);
  for (Vector3& corner : corners) corner = node().TransformPoint(corner);
}

RectTransform* RectTransform::parentRect() const {
  Node* parent = node().parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::ForceUpdateRectTransforms() {
  if (!IsAlive()) return;
  const Rect parent = ParentRectOf(*this);
  const Vector2 low = parent.position() + parent.size() * anchorMin_;
  const Vector2 high = parent.position() + parent.size() * anchorMax_;
  // The pivot also picks the point between the anchors: with anchors at 0 and 200 and pivot 0.25,
  // positions count from 50.
  const Vector2 reference = low + (high - low) * pivot_;
  Node& self = node();
  const Vector2 local = reference + anchoredPosition_;
  self.SetLocalPosition(Vector3(local, self.localPosition().z));
  const Vector2 size = rect().size();
  const bool resized = placedSize_ && *placedSize_ != size;
  // Stored before the listeners run, so a listener that triggers another placement at this same
  // size does not set off a second round of calls.
  placedSize_ = size;
  if (resized && self.activeInHierarchy())
    for (std::size_t i = 0; i < self.components().size(); ++i) {
      Component* component = self.components()[i].get();
      if (auto* listener = dynamic_cast<RectTransformDimensionsChange*>(component); listener && component->enabled())
        listener->OnRectTransformDimensionsChange();
    }
  // Children are visited even when this size did not change. A child without a RectTransform ends
  // the descent: rectangles below it measure against a zero rectangle, so a change here does not
  // affect their layout.
  for (std::size_t i = 0; i < self.childCount(); ++i)
    if (auto* child = self.GetChild(i)->GetComponent<RectTransform>()) child->ForceUpdateRectTransforms();
}

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
  t.Field("anchorMin", &RectTransform::anchorMin_, Vector2(0.5f))
      .Field("anchorMax", &RectTransform::anchorMax_, Vector2(0.5f))
      .Field("pivot", &RectTransform::pivot_, Vector2(0.5f))
      .Field("anchoredPosition", &RectTransform::anchoredPosition_, Vector2(0.0f))
      .Field("sizeDelta", &RectTransform::sizeDelta_, Vector2(100.0f));
}

}  // namespace engine
