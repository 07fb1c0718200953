#pragma once
// CurvedCanvasRayInteractionHandler: hands the pointer's ray and button to the curved
// canvases' input, which the menus and markers read.
#include "vr/RayInteractionHandlerBase.h"

namespace Roadmoor::VR {

class CurvedCanvasRayInteractionHandler : public RayInteractionHandlerBase {
 public:
  void OnUpdate() override {}
  void Reset() override {}
  void SetRayAndButton(const engine::Ray& ray, bool buttonActive) override;
};

}  // namespace Roadmoor::VR
