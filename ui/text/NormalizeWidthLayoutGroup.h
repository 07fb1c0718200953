#pragma once
// NormalizeWidthLayoutGroup: gives its direct children (as they were at creation) one width,
// the largest preferred width among them, in the horizontal layout pass; each child's height
// becomes its flexible height. The vertical pass does nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/RectTransform.h"

namespace Roadmoor {

class NormalizeWidthLayoutGroup : public engine::Component, public engine::ILayoutController {
 public:
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override {}

  std::vector<engine::Ref<engine::RectTransform>> childTransforms;
  float maxLength = 0.0f;
  float childLength = 0.0f;

  static void Describe(engine::TypeBuilder<NormalizeWidthLayoutGroup>&) {}

 protected:
  void Awake() override;
};

}  // namespace Roadmoor
