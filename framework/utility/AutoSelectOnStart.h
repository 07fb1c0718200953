#pragma once
// AutoSelectOnStart: a marker the menu scenes carry; it does nothing at run time.
#include "engine/core/Component.h"

namespace Roadmoor {

class AutoSelectOnStart : public engine::Component {};

}  // namespace Roadmoor
