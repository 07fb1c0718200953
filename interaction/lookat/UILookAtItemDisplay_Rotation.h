#pragma once
// UILookAtItemDisplay_Rotation: turns the inspected model. The model display calls it:
//   InitRotation     once, at the screen's initialisation: records the container's world
//                    rotation, makes the handlers (VR: the grips, set up at once; flat:
//                    the pointer drag, then the left-right navigation) and Inits them
//   SetupRotation    at every showing: resets the smoothing and the authored orientation,
//                    sets the handlers up, follows the grips' starts (once)
//   CleanupRotation  at every hiding: cleans the handlers up, stops following the grips
//   OnUpdate         each frame while the screen is on top (frame step 4)
// Flat screens turn the target about the world up axis, then the world right axis, by the
// smoothed input; VR follows the hand. There is no limit on the angles.
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "interaction/lookat/LookAtRotationMovementConfig.h"
#include "interaction/lookat/UILookAtItemDisplay_RotationSmoother.h"
#include "interaction/lookat/UILookAtItemDisplay_RotatorInput.h"
#include "interaction/lookat/UILookAtRotationInputHandler.h"

namespace Roadmoor {

class UILookAtItemDisplay_Rotation {
 public:
  // Copies (as the editor's field reader makes) take the configuration only.
  UILookAtItemDisplay_Rotation() = default;
  UILookAtItemDisplay_Rotation(const UILookAtItemDisplay_Rotation& other)
      : rotationMovementConfig(other.rotationMovementConfig) {}
  UILookAtItemDisplay_Rotation& operator=(const UILookAtItemDisplay_Rotation& other) {
    rotationMovementConfig = other.rotationMovementConfig;
    return *this;
  }
  // The shared grip event never calls a rotation that is gone.
  ~UILookAtItemDisplay_Rotation();

  // Set in the editor.
  LookAtRotationMovementConfig rotationMovementConfig;

  // Run time.
  UILookAtItemDisplay_RotationSmoother rotationSmoother;
  std::vector<std::unique_ptr<UILookAtRotationInputHandler>> rotationInputHandlers;
  engine::Ref<engine::Node> objectContainer;
  engine::Quaternion defaultContainerRotation = engine::QuaternionIdentity();
  bool wasRotationStartedThisFrame = false;

  void InitRotation(engine::Node* container, std::vector<UILookAtItemDisplay_RotatorInput>* rotatorInputs);
  void SetupRotation();
  void CleanupRotation();
  void OnUpdate(engine::Node& targetTransform);
  // The sum of every handler's input.
  [[nodiscard]] engine::Vector3 GetRelativeInput();
  void RotateLookAtObject(engine::Node& targetTransform, const engine::Vector3& inputRelative);
  void OnRotationStarted() { wasRotationStartedThisFrame = true; }
  void Rotate(engine::Node& targetTransform);
};

}  // namespace Roadmoor
