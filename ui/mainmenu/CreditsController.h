#pragma once
// CreditsController: the credits screen's scroller. Its rolling text is still to come; what
// the menu sets is whether it is held.
#include "engine/core/Component.h"

namespace Roadmoor {

class CreditsController : public engine::Component {
 public:
  bool PauseScrolling = false;
};

}  // namespace Roadmoor
