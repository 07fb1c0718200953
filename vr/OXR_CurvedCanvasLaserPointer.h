#pragma once
// OXR_CurvedCanvasLaserPointer: a controller's laser pointer for the curved menus; its
// node's parent is the hand. The pointer that last had priority is kept for whoever follows
// the player's hand. Until the pointers aim and click, only that record exists.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Roadmoor::VR {

class OXR_CurvedCanvasLaserPointer : public engine::Component {
 public:
  static inline engine::Ref<OXR_CurvedCanvasLaserPointer> lastPrioritizedPointer;
};

}  // namespace Roadmoor::VR
