#include "interaction/InteractionTypes.h"

#include "engine/data/Reflection.h"
#include "interaction/highlight/Highlight.h"

namespace Roadmoor {

void RegisterInteractionTypes() {
  engine::Reflect<HighlightAsset>("Roadmoor.HighlightAsset")
      .Field("duration", &HighlightAsset::duration, 0.2f)
      .Field("animationCurve", &HighlightAsset::animationCurve, engine::AnimationCurve::Linear(0, 0, 1, 1))
      .Field("material", &HighlightAsset::material)
      .Field("shaderPropertyName", &HighlightAsset::shaderPropertyName, "ShaderProp")
      .Field("startValue", &HighlightAsset::startValue, 0.0f)
      .Field("endValue", &HighlightAsset::endValue, 1.0f)
      .Field("canUpscale", &HighlightAsset::canUpscale, true)
      .Field("scaleMultiplier", &HighlightAsset::scaleMultiplier, 1.0f);
  engine::Reflect<Highlight>("Roadmoor.Highlight")
      .Field("highlightAsset", &Highlight::highlightAsset)
      .Field("sceneNodeOverride", &Highlight::sceneNodeOverride);
}

}  // namespace Roadmoor
