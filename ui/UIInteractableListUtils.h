#pragma once
// UIInteractableListUtils: how far each marker record's object lies from the centre of the
// view, and which one is closest. An object counts as visible when its own node is active
// and it lies strictly in front of the camera's plane; there is no field-of-view test.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "ui/UIInteractable.h"

namespace engine {
class Camera;
}

namespace Roadmoor::UI {

using UIInteractableList = std::vector<std::shared_ptr<UIInteractable>>;

struct UIInteractableListUtils {
  static constexpr engine::Vector2 centerViewport{0.5f, 0.5f};

  // Sets each record's visibility and centre distance (and a visible one's viewport point); an invisible one, and its object's
  // distance to the player, read the largest float; a visible object that hides when far
  // away gets its squared distance to the camera.
  static void CalcSqrDistances(const UIInteractableList& list, const engine::Camera& camera);
  // The visible, interactable record nearest the centre; the earlier record on a tie; null.
  [[nodiscard]] static std::shared_ptr<UIInteractable> FindClosest(const UIInteractableList& list,
                                                                  const engine::Camera& camera);
  [[nodiscard]] static float GetViewportCenterDistance(const engine::Vector3& position, const engine::Camera& camera);
};

}  // namespace Roadmoor::UI
