#pragma once
// RectTransformBehaviour: base of components that work on their own node's rect transform,
// which is looked up on first use and again whenever it is missing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Roadmoor {

class RectTransformBehaviour : public engine::Component {
 public:
  // Null when the node has none.
  [[nodiscard]] engine::RectTransform* rectTransform() {
    if (!rectTransform_) rectTransform_ = GetComponent<engine::RectTransform>();
    return rectTransform_.Get();
  }

 private:
  engine::Ref<engine::RectTransform> rectTransform_;
};

}  // namespace Roadmoor
