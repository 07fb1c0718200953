#pragma once
// HighlightAsset: how a hovered object glows (asset menu "RoadmoorGame/HighlightAsset"): a
// fade of `duration` seconds whose time fraction `animationCurve` maps to the highlight
// amount, carried by the float `shaderPropertyName` of a copy of `material`, from
// `startValue` at amount 0 to `endValue` at 1, and optionally a growth of the object to
// `scaleMultiplier` times its size.
#include <memory>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Node.h"
#include "engine/data/ConfigAsset.h"
#include "engine/render/Material.h"
#include "interaction/highlight/HighlightTransition.h"

namespace Roadmoor {

class HighlightAsset : public engine::ConfigAsset {
 public:
  float duration = 0.2f;
  engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  std::shared_ptr<engine::Material> material;
  std::string shaderPropertyName = "ShaderProp";
  float startValue = 0.0f;
  float endValue = 1.0f;
  bool canUpscale = true;
  float scaleMultiplier = 1.0f;

  // A new transition of that node; the caller keeps this asset alive while it lives.
  [[nodiscard]] HighlightTransition GetHighlightTransition(engine::Node& node) const {
    return HighlightTransition(node, *this);
  }
};

}  // namespace Roadmoor
