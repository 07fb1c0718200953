#pragma once
// LookAtCallTest: a test component. In its first frame it has its own onLookAt log "The
// player looked at the desired object"; ActivateLookAtEvent does nothing, and nothing in the
// game raises onLookAt.
#include "engine/core/Component.h"
#include "engine/data/BoundEvent.h"

namespace Roadmoor {

class LookAtCallTest : public engine::Component {
 public:
  engine::BoundEvent<> onLookAt;

  void ActivateLookAtEvent() {}

 protected:
  void Start() override;

 private:
  void OnLookAt();
};

}  // namespace Roadmoor
