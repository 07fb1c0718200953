#pragma once
// TestMediaWrite: a placeholder of test scenes; it does nothing.
#include "engine/core/Component.h"

namespace Roadmoor {

class TestMediaWrite : public engine::Component {};

}  // namespace Roadmoor
