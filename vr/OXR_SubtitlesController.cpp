/*
 * Drives the VR subtitle canvas through two optional references, each tested on its own, so one
 * may be missing.
 */
#include "vr/OXR_SubtitlesController.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Roadmoor::VR {

void OXR_SubtitlesController::SetScreenTextAlpha(float value) {
  if (auto* group = canvasGroupVR.Get()) group->alpha = value;
  if (auto* text = textMeshVR.Get()) text->color.a = value;
}

engine::RectTransform* OXR_SubtitlesController::rebuildLayoutTransform() {
  // The child count is tested before GetChild(0), so an empty group yields null.
  engine::Node* first = canvasGroupVR && canvasGroupVR->node().childCount() > 0 ? canvasGroupVR->node().GetChild(0) : nullptr;
  return first ? first->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace Roadmoor::VR
