#pragma once
// DebugLogAnyDevicesInput: a developer component without state or behaviour.
#include "engine/core/Component.h"

namespace Roadmoor {

class DebugLogAnyDevicesInput : public engine::Component {};

}  // namespace Roadmoor
