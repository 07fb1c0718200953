#pragma once
// NarrativeEventSystem: the narrative event queue; the narrative system manager owns the one
// instance and drains it once per frame.
#include "framework/events/EventSystemBase.h"

namespace Roadmoor {

class NarrativeEventSystem final : public EventSystemBase {};

}  // namespace Roadmoor
