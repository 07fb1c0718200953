#pragma once
// VR_GrabbedItemReferenceHolder: tells other components what each hand holds.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/xr/hands/HandGrabber.h"

namespace Roadmoor {

class VR_GrabbedItemReferenceHolder : public engine::Component {
 public:
  engine::Ref<engine::xr::hands::HandGrabber> leftHand;
  engine::Ref<engine::xr::hands::HandGrabber> rightHand;

  // The node of what that hand holds; null when it holds nothing or is missing.
  [[nodiscard]] engine::Node* GetLeftHandGrabbedObject() const;
  [[nodiscard]] engine::Node* GetRightHandGrabbedObject() const;
  // Either hand holds something; false, with a warning, while a hand is missing.
  [[nodiscard]] bool IsGrabbingAnything() const;
};

}  // namespace Roadmoor
