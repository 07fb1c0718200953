#pragma once
// ApplyOnlySceneNode: marks content that exists only for the editor; its node switches
// itself off at creation (Awake).
#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace Roadmoor {

class ApplyOnlySceneNode : public engine::Component {
 protected:
  void Awake() override { node().SetActive(false); }
};

}  // namespace Roadmoor
