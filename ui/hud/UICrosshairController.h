#pragma once
// UICrosshairController: the crosshair's graphics, around which the UIManager makes its
// ManagedCrosshair. The graphic in use is kept; drawing and fading the graphics come with
// the head-up display.
#include "engine/core/Component.h"

namespace Roadmoor::UI {

class UICrosshairController : public engine::Component {
 public:
  enum class CrosshairGraphic { Regular = 0, PlayerChoice = 1, Scarecrow = 2, ShootingGallery = 3 };
};

}  // namespace Roadmoor::UI
