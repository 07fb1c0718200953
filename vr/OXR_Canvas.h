#pragma once
// OXR_Canvas: re-hosts flat screen canvases in the headset. Setup (also run at creation in VR)
// moves the canvas root under this node, puts every canvas on it or below it in world space
// on the rig's UI camera, on forceLayer, with the reference canvas's layout (or the flat
// game's 1920 × 1080), curved and answering only the laser pointers.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Canvas.h"
#include "vr/OXRBehaviour.h"

namespace Roadmoor::VR {

class OXR_Canvas : public OXRBehaviour {
 public:
  bool isRaycastable = false;
  // The root from the registry by transformName, else from transformReference, else
  // targetCanvas.
  bool useRegisteredTransform = false;
  std::string transformName;
  bool useTransformReference = false;
  engine::Ref<engine::Node> transformReference;
  engine::Ref<engine::Canvas> targetCanvas;
  // Activated while its layout is copied; left on when Setup finds no root.
  engine::Ref<engine::Canvas> canvasReference;
  // Empty: no check.
  std::string forceLayer = "UI";
  bool overrideSortOrder = false;
  int sortOrder = 0;
  // The canvases the last Setup re-hosted.
  std::vector<engine::Ref<engine::Canvas>> childs;

  void Setup();
  // Curved settings are added only when the node has none; the raycasters are removed always.
  static void SetupCanvas(engine::Canvas& canvas, bool shouldBeRaycastable);

  static void Describe(engine::TypeBuilder<OXR_Canvas>& t);

 protected:
  void OnAwake() override { Setup(); }

 private:
  // The root by the flags; null when they name none. Sets `flagged` when a flag is on.
  [[nodiscard]] engine::Node* FindRoot(bool& flagged) const;
  void Rehost(engine::Canvas& canvas, int layer);

  std::vector<engine::Canvas*> found_;
};

}  // namespace Roadmoor::VR
