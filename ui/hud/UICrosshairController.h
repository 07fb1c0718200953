#pragma once
// UICrosshairController: the crosshair's graphics, around which the UIManager makes its
// ManagedCrosshair. The graphics and their fades come with the head-up display.
#include "engine/core/Component.h"

namespace Roadmoor::UI {

class UICrosshairController : public engine::Component {};

}  // namespace Roadmoor::UI
