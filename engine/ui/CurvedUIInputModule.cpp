#include "engine/ui/CurvedUIInputModule.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "engine/core/Node.h"
#include "engine/ui/CurvedUISettings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Where the ray crosses the rectangle's plane inside its corners, as a distance along the ray.
bool CurvedUIRayCrossesRect(const Ray& ray, const RectTransform& rect, float& distance) {
  std::array<Vector3, 4> corners;
  rect.GetWorldCorners(corners);
  const Vector3 u = corners[3] - corners[0];
  const Vector3 v = corners[1] - corners[0];
  const float uu = glm::dot(u, u), vv = glm::dot(v, v);
  if (uu <= 0.0f || vv <= 0.0f) return false;
  const Vector3 normal = glm::cross(u, v);
  const float facing = glm::dot(normal, ray.direction);
  if (std::abs(facing) < 1e-12f) return false;
  const float t = glm::dot(normal, corners[0] - ray.origin) / facing;
  if (!(t >= 0.0f)) return false;
  const Vector3 offset = ray.origin + ray.direction * t - corners[0];
  const float a = glm::dot(offset, u) / uu, b = glm::dot(offset, v) / vv;
  if (a < 0.0f || a > 1.0f || b < 0.0f || b > 1.0f) return false;
  distance = t;
  return true;
}

}  // namespace

void CurvedUIInputModule::GetObjectsUnderPointer(const CurvedUISettings& canvas, std::vector<Node*>& found) {
  static std::vector<Graphic*> graphics;
  // (distance, order found, node): ties keep the hierarchy's order, and std::sort, unlike
  // std::stable_sort, needs no buffer of its own.
  static std::vector<std::tuple<float, std::size_t, Node*>> crossed;
  found.clear();
  crossed.clear();
  canvas.node().GetComponentsInChildren<Graphic>(graphics);
  for (Graphic* graphic : graphics) {
    const auto* rect = graphic->node().GetComponent<RectTransform>();
    float distance = 0.0f;
    if (graphic->enabled() && rect && CurvedUIRayCrossesRect(CustomControllerRay, *rect, distance))
      crossed.emplace_back(distance, crossed.size(), &graphic->node());
  }
  std::sort(crossed.begin(), crossed.end());
  for (const auto& entry : crossed) found.push_back(std::get<2>(entry));
}

}  // namespace engine
