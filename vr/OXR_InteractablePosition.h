#pragma once
// OXR_InteractablePosition: every frame stands where its parent lies as seen from the scene
// camera, carried to the same place relative to the rig's UI camera (no distance limit).
// Nothing without a rig or a parent.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Roadmoor::VR {

class OXR_InteractablePosition : public engine::Component {
 public:
  // The node's parent, taken at creation.
  engine::Ref<engine::Node> parentTransform;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Roadmoor::VR
