/*
 * Scores every marker record against one camera and picks the usable one nearest the middle of the
 * view. FindClosest first has CalcSqrDistances refresh the whole list, so its choice and the
 * values left on the records come from the same camera position. The records are shared, so
 * whoever holds one sees the new values too.
 */
#include "ui/UIInteractableListUtils.h"

#include <limits>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "interaction/RegisteredInteractable.h"

namespace Roadmoor::UI {

namespace {
// Drops the depth and measures in viewport units, where the view's width and height each count as
// 1. A point at (0.8, 0.9) is off by (0.3, 0.4), so its distance is 0.5.
float CenterDistance(const engine::Vector3& viewport) {
  return glm::length(UIInteractableListUtils::centerViewport - engine::Vector2{viewport.x, viewport.y});
}
}  // namespace

float UIInteractableListUtils::GetViewportCenterDistance(const engine::Vector3& position,
                                                         const engine::Camera& camera) {
  return CenterDistance(camera.WorldToViewportPoint(position));
}

void UIInteractableListUtils::CalcSqrDistances(const UIInteractableList& list,
                                               const engine::Camera& camera) {
  constexpr float FAR = std::numeric_limits<float>::max();
  const engine::Vector3 eye = camera.node().position(), forward = camera.node().forward();
  for (const auto& record : list) {
    RegisteredInteractable* interactable = record->interactable.Get();
    if (!interactable) {
      record->isVisible = false;
      record->viewportCenterDistance = FAR;
      continue;
    }
    const engine::Vector3 position = interactable->node().position();
    // Tested before projecting, so a point behind the camera gets no centre distance. A point
    // exactly on the camera's plane gives 0 and is not visible.
    record->isVisible = interactable->node().activeSelf() && glm::dot(forward, position - eye) > 0;
    if (!record->isVisible) {
      record->viewportCenterDistance = FAR;
      interactable->SetSqrDistanceToPlayer(FAR);
      continue;
    }
    record->viewportPoint = camera.WorldToViewportPoint(position);
    record->viewportCenterDistance = CenterDistance(record->viewportPoint);
    if (interactable->disableIfFarAway) {
      const engine::Vector3 offset = position - eye;
      interactable->SetSqrDistanceToPlayer(glm::dot(offset, offset));
    }
  }
}

std::shared_ptr<UIInteractable> UIInteractableListUtils::FindClosest(const UIInteractableList& list,
                                                                     const engine::Camera& camera) {
  CalcSqrDistances(list, camera);
  // Points into the list while searching, so the shared pointer is copied once, on return.
  const std::shared_ptr<UIInteractable>* closest = nullptr;
  for (const auto& record : list) {
    if (!record->isVisible || !record->interactable || !record->interactable->IsInteractable()) continue;
    if (!closest || record->viewportCenterDistance < (*closest)->viewportCenterDistance) closest = &record;
  }
  return closest ? *closest : nullptr;
}

}  // namespace Roadmoor::UI
