#pragma once
// InventoryAlphaModifier: on the inventory's backdrop. In VR the world behind is already
// dimmed by the rig's black box, so in its first frame (Start) the backdrop's images become
// transparent, their colour otherwise kept; on a flat screen it does nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Roadmoor {

class InventoryAlphaModifier : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> bgImages;
  engine::Ref<engine::Image> blackBGImage;  // may be empty

 protected:
  void Start() override;
};

}  // namespace Roadmoor
