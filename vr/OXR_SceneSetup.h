#pragma once
// OXR_SceneSetup: each scene's switch between the flat game and VR. At creation (in both
// presentations) and again at start (VR only) FindReferences shows the nodes of one
// presentation, hides those of the other and, in VR, turns the scene's flat canvases into
// VR canvases. Every step may therefore run twice and stays harmless when it does. References
// that do not resolve are skipped. One kind per scene type extends FindReferences.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "framework/references/HierarchyReferenceBase.h"
#include "vr/OXRBehaviour.h"
#include "vr/OXR_Canvas.h"

namespace Cindervale {
class RuntimeConfig;
}

namespace Roadmoor::VR {

// Binds one VR canvas to where it is to be placed, and sets it up.
struct OXR_Canvas_Setup {
  engine::Ref<OXR_Canvas> targetOXRCanvasComponent;
  Cindervale::Utility::HierarchyReference reference;
  bool makeNonRaycastable = false;

  void Setup();
};

class OXR_SceneSetup : public OXRBehaviour {
 public:
  std::vector<OXR_Canvas_Setup> canvasSetups;
  std::vector<Cindervale::Utility::HierarchyReference> only2D;
  std::vector<Cindervale::Utility::HierarchyReference> onlyVR;

  virtual void FindReferences();
  void FindReferencesNow() { FindReferences(); }
  // Fixes both lists for a forced VR mode ahead of play: the nodes of the forced presentation
  // are shown, the others hidden and dropped from their list; with no mode forced every
  // listed node is hidden and nothing dropped.
  void ProcessAsset(const Cindervale::RuntimeConfig& runtimeConfig);

  static void Describe(engine::TypeBuilder<OXR_SceneSetup>& t) {
    t.Field("canvasSetups", &OXR_SceneSetup::canvasSetups)
        .Field("only2D", &OXR_SceneSetup::only2D)
        .Field("onlyVR", &OXR_SceneSetup::onlyVR);
  }

 protected:
  void OnAwake() override { FindReferences(); }
  void OnVRDisabled() override { FindReferences(); }
  void Start() override { FindReferences(); }
};

}  // namespace Roadmoor::VR
