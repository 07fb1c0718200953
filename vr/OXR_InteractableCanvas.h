#pragma once
// OXR_InteractableCanvas: the world-space canvas of one interactable's marker in the headset.
// Least form until the headset's curved canvases come: Init keeps the interactable and
// RefreshPosition puts the marker at the object's world position, with no mapping from the
// scene camera to the rig's interface camera and no turn towards it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace Roadmoor {
class RegisteredInteractable;
}

namespace Roadmoor::VR {

class OXR_InteractableCanvas : public engine::Component {
 public:
  engine::Ref<engine::Canvas> canvasRef;

  void Init(RegisteredInteractable& interactable);
  void RefreshPosition(const engine::Vector3& worldPosition) { node().SetPosition(worldPosition); }

  [[nodiscard]] RegisteredInteractable* Interactable() const;

 private:
  engine::Ref<RegisteredInteractable> interactable_;
};

}  // namespace Roadmoor::VR
