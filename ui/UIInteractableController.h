#pragma once
// UIInteractableController: the ride's interactable markers, held by the ride root. The
// markers and their registry callbacks come with the user interface.
#include "engine/core/Component.h"

namespace Roadmoor::UI {

class UIInteractableController : public engine::Component {};

}  // namespace Roadmoor::UI
