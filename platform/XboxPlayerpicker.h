#pragma once
// XboxPlayerpicker: the console's user picker screen. Without a console it hides itself when
// it is made.
#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace Roadmoor {

class XboxPlayerpicker : public engine::Component {
 protected:
  void Awake() override { node().SetActive(false); }
};

}  // namespace Roadmoor
