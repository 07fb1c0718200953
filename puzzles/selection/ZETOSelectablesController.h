#pragma once
// ZETOSelectablesController: keeps the selectables of the scene and moves hover and selection
// among them (mouse ray, touch ray, stick navigation), raising click on the current one.
// The group is every active selectable at creation and stays fixed; entries destroyed later
// (the flat game drops the VR-only elements) are skipped. Without a ZETOInputManager the
// controller does nothing. At start it subscribes to the input manager's submit and move,
// so a move raised in a frame's update is applied before the late update's checks:
//   late update  a device switch with a current selection raises its selection exit (from
//                gamepad) or hover exit (from mouse), then hands control to the new device;
//                while selection is active, mouse hovers by ray and gamepad selects the first
//                interactable when nothing is selected
//   click        on touch the selectable under the first touch becomes current; a current
//                interactable one raises onClicked
//   navigation   candidates score (angleFactor * angle)^2 + distanceFactor * distance,
//                sorted stably; the best is taken only under half the cone
// Ray casts skip the layers whose bits are set in the index of layerMaskName (see RaycastMask).
// Instance is set at creation and cleared when destroyed.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "puzzles/selection/ZETOInputManager.h"

namespace Roadmoor {

class ZETOSelectable;

class ZETOSelectablesController : public engine::Component {
 public:
  struct SelectableTuple {
    engine::Ref<ZETOSelectable> selectable;
    float relativeAngle = 0.0f;  // degrees, not negative
    float angleFactor = 0.0f;
    float distance = 0.0f;
    float distanceFactor = 0.0f;
    float relativeScore = 0.0f;
    engine::Vector2 viewportPivot{0.0f};
    engine::Vector2 pivot{0.0f};

    void CalculateRelativeScore() {
      const float angle = angleFactor * relativeAngle;
      relativeScore = angle * angle + distanceFactor * distance;
    }
  };

  static inline engine::Ref<ZETOSelectablesController> Instance;

  // The mask a ray cast uses for a layer index: the complement of the index itself, not of
  // that layer's bit, so index 0 hits every layer and index 5 skips layers 0 and 2 (and an
  // unknown layer, -1, hits nothing).
  [[nodiscard]] static int RaycastMask(int layerIndex) { return ~layerIndex; }

  // Set in the editor.
  float distanceFactor = 1.0f;
  float angleFactor = 0.02f;
  float rayDistance = 100.0f;
  std::string layerMaskName;

  std::vector<engine::Ref<ZETOSelectable>> allSelectables;
  std::vector<engine::Ref<ZETOSelectable>> selectablesInCurrentGroup;
  engine::Ref<ZETOSelectable> currentSelection;
  engine::Ref<ZETOSelectable> previousSelection;
  int _layerMask = 0;
  ZETOInputManager::InputType _lastInputType = ZETOInputManager::InputType::mouse;
  std::vector<SelectableTuple> selectables;

  void SelectFirstInteractableForCurrentInputType();
  void ChangeSelectionForCurrentInputType(ZETOSelectable* newSelectable, bool resetPreviousSelection);
  void ChangeSelection(ZETOSelectable* newSelection, bool resetPreviousSelection);
  void SelectFirstInteractable();
  void DeselectAll();
  void RefreshPivots();
  void CheckHoveredObject();
  void ChooseNextSelectable(engine::Vector2 direction, float selectionCone);
  void InvokeOnClick();
  // The interactable selectable whose collider the ray through the screen point hits first.
  [[nodiscard]] ZETOSelectable* GetRaycastedSelectable(const engine::Vector3& pointerPosition) const;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // Hands control to the current device; `select` runs for the gamepad.
  template <class Select>
  void ForCurrentInputType(Select select);

  engine::Ref<ZETOInputManager> inputManager_;
};

}  // namespace Roadmoor
