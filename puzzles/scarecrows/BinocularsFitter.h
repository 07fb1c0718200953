#pragma once
// BinocularsFitter: fits the binoculars picture, always 30:17, into its parent canvas and
// fills the rest with two stripes, above and below on a taller canvas, left and right on a
// wider one. Fitted at creation and whenever its rectangle changes size.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformDimensionsChange.h"

namespace Roadmoor {

class BinocularsFitter : public engine::Component, public engine::RectTransformDimensionsChange {
 public:
  static constexpr float ASPECT = 30.0f / 17.0f;

  engine::Ref<engine::RectTransform> binocularsRect, parentCanvasRect;
  engine::Ref<engine::RectTransform> additionalStripe1Rect, additionalStripe2Rect;
  float binocularsAspectRatio = ASPECT;  // not read: the ratio is fixed

  void Fit();
  void OnRectTransformDimensionsChange() override { Fit(); }

 protected:
  void Awake() override { Fit(); }
};

}  // namespace Roadmoor
