#pragma once
// NonVRScreenTextController: the subtitle line on a flat screen. Its alpha is the canvas
// group's, and its canvas is active exactly while the line is visible.
#include "engine/core/Ref.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/hud/IScreenTextController.h"
#include "ui/layout/RectTransformBehaviour.h"
#include "ui/text/UIScalableTextLayoutGroup.h"

namespace Roadmoor {

class NonVRScreenTextController : public RectTransformBehaviour, public IScreenTextController {
 public:
  // Set in the editor.
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::text::TextMesh> textMesh;
  engine::Ref<UIScalableTextLayoutGroup> scalableLayoutGroup;
  engine::Ref<engine::Canvas> parentCanvas;

  void SetScreenTextAlpha(float alpha) override;
  void Disable() override;
  engine::text::TextMesh* textComponent() override { return textMesh.Get(); }
  UIScalableTextLayoutGroup* layoutGroup() override { return scalableLayoutGroup.Get(); }
  engine::RectTransform* rebuildLayoutTransform() override { return rectTransform(); }
};

}  // namespace Roadmoor
