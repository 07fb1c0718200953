#pragma once
// VR_RaisinGrabber: the raisin box. Hands whose hover collider is inside the box's trigger
// (the collider on its node) are kept; the grab control puts a new raisin from the template
// into the first of them, which lets go of what it held.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class NodeTemplate;
}  // namespace engine
namespace engine::xr::hands {
class HandGrabber;
}

namespace Roadmoor {

class VR_RaisinGrabber : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Node>> handsHoveringRaisinBox;
  std::shared_ptr<engine::NodeTemplate> raisinTemplate;

  // A raisin at the box, identity rotation, into the first hovering hand; nothing when no
  // hand hovers, without a template, or when the hand has no grabber five levels up.
  void OnRaisinGrab();
  static void GrabRaisin(engine::Node& raisin, engine::xr::hands::HandGrabber& handGrabber);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnTriggerEnter(engine::Collider& other);
  void OnTriggerExit(engine::Collider& other);

  engine::Ref<engine::Collider> trigger_;
};

}  // namespace Roadmoor
