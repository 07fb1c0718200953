#pragma once
// VR_HandInventoryHover: marks a hand's hover collider for the backpack, which asks the
// hand's grabber what the hand holds.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/xr/hands/HandGrabber.h"

namespace Roadmoor {

class VR_HandInventoryHover : public engine::Component {
 public:
  engine::Ref<engine::xr::hands::HandGrabber> handGrabber;
};

}  // namespace Roadmoor
