#pragma once
// UILookAtItemDisplay_RotationInputVR: the controllers' grips. Its input counts the held
// triggers on z, which only says that the model is gripped; the turn itself follows the
// hand (Rotate). lastFramePos is shared by every handler: it only matters after the first
// frame of a grip.
#include <vector>

#include "engine/core/Node.h"
#include "interaction/lookat/UILookAtItemDisplay_RotatorInput.h"
#include "interaction/lookat/UILookAtRotationInputHandler.h"

namespace Roadmoor {

class UILookAtItemDisplay_RotationInputVR : public UILookAtRotationInputHandler {
 public:
  explicit UILookAtItemDisplay_RotationInputVR(std::vector<UILookAtItemDisplay_RotatorInput>* rotators)
      : rotatorInputs(rotators) {}
  ~UILookAtItemDisplay_RotationInputVR() override { CleanUp(); }
  UILookAtItemDisplay_RotationInputVR(const UILookAtItemDisplay_RotationInputVR&) = delete;
  UILookAtItemDisplay_RotationInputVR& operator=(const UILookAtItemDisplay_RotationInputVR&) = delete;

  void Setup() override;    // every rotator's Init
  void CleanUp() override;  // every rotator's Deinit
  // (0, 0, 1) for each rotator whose trigger is held.
  [[nodiscard]] engine::Vector3 GetRelativeRotationInput() override;

  // Turns the target by twice the angle through which the hand of the prioritised laser
  // pointer moved around the target parent's origin since the last call; only records the
  // hand in the frame a grip started. Nothing without a pointer with a parent.
  static void Rotate(engine::Node& targetTransform, bool wasRotationStartedThisFrame);

  std::vector<UILookAtItemDisplay_RotatorInput>* rotatorInputs;  // the display's list
  static inline engine::Vector3 lastFramePos{0.0f};
};

}  // namespace Roadmoor
