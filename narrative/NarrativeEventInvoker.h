#pragma once
// NarrativeEventInvoker: lets editor-bound scene events send narrative events; the authors
// bind SendNarrativeEvent to them. The event is queued on the ride hub and delivered at its
// next drain.
#include <string>

#include "engine/core/Component.h"

namespace Roadmoor {

class NarrativeEventInvoker : public engine::Component {
 public:
  // Without a ride root the event has nowhere to go: it is logged and dropped.
  void SendNarrativeEvent(const std::string& name);
};

}  // namespace Roadmoor
