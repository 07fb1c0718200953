#pragma once
// UILookAtItemDisplay_LightingController: while the look-at screen shows, a flat, bright
// ambient light (half as bright in VR) so the models read well; the scene's ambient light is
// restored when it hides. The backup is taken only when none is held, so a second showing
// before a hiding cannot lose the scene's light. The user interface root holds one of its
// own for the VR menu light (ActivateMenuLightVR), made once.
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderSettings.h"

namespace Roadmoor {

class UILookAtItemDisplay_LightingController {
 public:
  engine::Color lookAtAmbientColor{1.2f, 1.2f, 1.2f, 1.2f};
  float lookaAtAmbientIntensity = 1.0f;

  struct Backup {
    engine::Color originalAmbientColor;
    float originalAmbientIntensity;
    engine::AmbientMode originalAmbientMode;
  };
  std::optional<Backup> backup;
  engine::Ref<engine::Node> light;

  void SetupAmbientLight();
  void RevertAmbientLightBackToNormal();
  // Makes "LookAtLight" once: placed under the parent of the screen's node, then moved one
  // level up keeping its world position, with a light for the layer "UI" only.
  void ActivateMenuLightVR(engine::Node& lookAtScreen);
};

}  // namespace Roadmoor
