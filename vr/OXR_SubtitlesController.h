#pragma once
// OXR_SubtitlesController: the subtitle line in the headset. Until the headset layout draws
// it, its alpha is a value, and taken out of use it deactivates its own node.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/text/TextMesh.h"
#include "ui/hud/IScreenTextController.h"

namespace Roadmoor::VR {

class OXR_SubtitlesController : public engine::Component, public Roadmoor::IScreenTextController {
 public:
  engine::Ref<engine::text::TextMesh> textMesh;
  float alpha = 0.0f;

  void SetScreenTextAlpha(float value) override { alpha = value; }
  void Disable() override { node().SetActive(false); }
  engine::text::TextMesh* textComponent() override { return textMesh.Get(); }
  Roadmoor::UIScalableTextLayoutGroup* layoutGroup() override { return nullptr; }
  engine::RectTransform* rebuildLayoutTransform() override { return nullptr; }
};

}  // namespace Roadmoor::VR
