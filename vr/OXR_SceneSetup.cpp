/*
 * Resolves the listed references and switches their nodes by presentation, then places and sets up
 * the VR canvases. FindReferences does this at run time and leaves the lists as they are, whereas
 * ProcessAsset may shorten them beforehand, after which FindReferences no longer touches the
 * dropped nodes.
 */
#include "vr/OXR_SceneSetup.h"

#include "engine/core/Node.h"
#include "vr/OXR.h"
#include "vr/RuntimeConfig.h"

namespace Roadmoor::VR {
namespace {
using Cindervale::Utility::HierarchyReference;

void ShowSceneSetupNodes(std::vector<HierarchyReference>& references, bool active) {
  for (HierarchyReference& reference : references) {
    reference.FindReference();
    if (engine::Node* node = reference.transformReference.Get()) node->SetActive(active);
  }
}

// The node gets its state before its entry goes, since nothing will set it through this list
// afterwards. An entry that does not resolve is kept even when remove is true.
void ProcessSceneSetupList(std::vector<HierarchyReference>& references, bool active, bool remove) {
  std::erase_if(references, [&](HierarchyReference& reference) {
    reference.FindReference();
    engine::Node* node = reference.transformReference.Get();
    if (!node) return false;
    node->SetActive(active);
    return remove;
  });
}
}  // namespace

void OXR_Canvas_Setup::Setup() {
  if (!reference.hasReference()) reference.FindReference();
  OXR_Canvas* canvas = targetOXRCanvasComponent.Get();
  if (!canvas) return;
  // Without a resolved place the canvas keeps its own placement and raycast settings, but is still
  // set up.
  if (engine::Node* placed = reference.transformReference.Get()) {
    canvas->useRegisteredTransform = false;
    canvas->useTransformReference = true;
    canvas->transformReference = placed;
    canvas->isRaycastable = !makeNonRaycastable;
  }
  canvas->Setup();
}

void OXR_SceneSetup::FindReferences() {
  ShowSceneSetupNodes(only2D, !OXR::enabled);
  ShowSceneSetupNodes(onlyVR, OXR::enabled);
  if (!OXR::enabled) return;
  for (OXR_Canvas_Setup& setup : canvasSetups) setup.Setup();
}

void OXR_SceneSetup::ProcessAsset(const Cindervale::RuntimeConfig& runtimeConfig) {
  using Cindervale::XRForceMode;
  const XRForceMode mode = runtimeConfig.forceVRmode;
  ProcessSceneSetupList(only2D, mode == XRForceMode::Disabled, mode == XRForceMode::Enabled);
  ProcessSceneSetupList(onlyVR, mode == XRForceMode::Enabled, mode == XRForceMode::Disabled);
}

}  // namespace Roadmoor::VR
