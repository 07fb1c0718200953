#pragma once
// OXRInteractionContext: a click from a headset marker's button, with the hand pointer that
// pressed it (none until the hands toolkit's pointers come).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "interaction/InteractionContext.h"

namespace Roadmoor {

class OXRInteractionContext : public InteractionContext {
 public:
  engine::Ref<engine::Component> uiPointer;
};

}  // namespace Roadmoor
