#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              Vector2& localPoint) {
  // An overlay canvas lies in screen space: the screen point looks along +z onto the plane.
  const Node& node = rect.node();
  const Vector3 normal = node.forward(), origin{screenPoint, 0.0f}, along{0, 0, 1};
  const float facing = glm::dot(along, normal);
  if (std::abs(facing) < 1e-6f) return false;
  const float t = glm::dot(node.position() - origin, normal) / facing;
  const Vector3 local = node.InverseTransformPoint(origin + along * t);
  localPoint = {local.x, local.y};
  return true;
}

}  // namespace engine
