#pragma once
// VR_LookAtIndicatorActivator: on an item, shows and hides the gaze guidance's arrow for a
// target, but only until the item has once been stored in the backpack.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class VR_ItemPositionReseter;

class VR_LookAtIndicatorActivator : public engine::Component {
 public:
  // Of the same node, taken at creation; without one the activator does nothing.
  engine::Ref<VR_ItemPositionReseter> itemPositioner;

  void ActivateIndicator(engine::Node* target);
  void DeactivateIndicator();

 protected:
  void Awake() override;

 private:
  [[nodiscard]] bool NeverStored() const;
};

}  // namespace Roadmoor
