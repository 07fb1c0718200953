#pragma once
// UIScalableTextLayoutGroup: the layout group of scaled texts that the localisation service
// asks to lay itself out again after it set one of its texts. Its layout work comes with the
// text-scaling components; until then UpdateLayout changes nothing.
#include "engine/core/Component.h"

namespace Roadmoor {

class UIScalableTextLayoutGroup : public engine::Component {
 public:
  void UpdateLayout() {}
};

}  // namespace Roadmoor
