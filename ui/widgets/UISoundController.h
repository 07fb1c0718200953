#pragma once
// UISoundController: an empty marker component.
#include "engine/core/Component.h"

namespace Roadmoor {

class UISoundController : public engine::Component {};

}  // namespace Roadmoor
