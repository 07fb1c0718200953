#pragma once
// GameplayCheatsController: the ride's cheat menu, held by the UIManager. Its screens,
// buttons and handlers come with the developer tools.
#include "engine/core/Component.h"

namespace Roadmoor {

class GameplayCheatsController : public engine::Component {};

}  // namespace Roadmoor
