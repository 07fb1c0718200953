#pragma once
// OXR_SubtitlesController: the subtitle display's presenter in the headset, writing into the
// VR subtitle canvas. The display takes it out of use off the headset, which changes nothing:
// the canvas shows and hides by its own group's alpha.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/hud/IScreenTextController.h"

namespace Roadmoor::VR {

class OXR_SubtitlesController : public engine::Component, public Roadmoor::IScreenTextController {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroupVR;
  engine::Ref<engine::text::TextMesh> textMeshVR;

  // The group's and the text's alpha, each when present.
  void SetScreenTextAlpha(float value) override;
  void Disable() override {}
  engine::text::TextMesh* textComponent() override { return textMeshVR.Get(); }
  Roadmoor::UIScalableTextLayoutGroup* layoutGroup() override { return nullptr; }
  // The rectangle of the group's node's first child; null without one.
  engine::RectTransform* rebuildLayoutTransform() override;
};

}  // namespace Roadmoor::VR
