#pragma once
// OXRInteractionContext: a click from a headset marker's button, with the hands toolkit's UI
// pointer that pressed it (none when no hand pointer did).
#include "engine/core/Ref.h"
#include "engine/xr/hands/UIPointer.h"
#include "interaction/InteractionContext.h"

namespace Roadmoor {

class OXRInteractionContext : public InteractionContext {
 public:
  engine::Ref<engine::xr::hands::UIPointer> uiPointer;
};

}  // namespace Roadmoor
