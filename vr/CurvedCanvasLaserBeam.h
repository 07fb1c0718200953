#pragma once
// CurvedCanvasLaserBeam: a laser pointer's beam and the dot where it meets something. Its
// owner calls UpdateVisuals each frame with what the ray met; a self-updating beam casts its
// own ray in Update. The beam's node is stretched along its local z to the hit (a little
// short of it), the dot sits on the hit, large over a selectable canvas element; the
// renderers show the active material while the button is held, else the selected one over
// a selectable element, else the normal one. The fingertip's distance to the hit is kept
// for the pointer, which takes a touch as a press.
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "vr/RaycastResult.h"

namespace Roadmoor::VR {

class CurvedCanvasLaserBeam : public engine::Component {
 public:
  std::shared_ptr<engine::Material> normal;
  std::shared_ptr<engine::Material> selected;
  std::shared_ptr<engine::Material> active;
  bool selfUpdating = false;
  engine::Ref<engine::Node> LaserBeamTransform;
  engine::Ref<engine::Node> LaserBeamDot;
  bool hideWhenNotAimingAtCanvas = false;
  engine::Ref<engine::Node> fingerTip;
  float maxRayLength = 10000.0f;
  float fingerTipDistance = std::numeric_limits<float>::infinity();
  std::vector<engine::Ref<engine::Renderer>> renderers;

  // Nothing without both the beam's and the dot's node.
  void UpdateVisuals(const RaycastResult& result, bool buttonState);

  static void Describe(engine::TypeBuilder<CurvedCanvasLaserBeam>& t);

 protected:
  void Update() override;
};

}  // namespace Roadmoor::VR
