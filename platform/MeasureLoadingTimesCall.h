#pragma once
// MeasureLoadingTimesCall: a marker placed in a scene to name a load step; it does nothing at
// start.
#include <string>

#include "engine/core/Component.h"

namespace Roadmoor {

class MeasureLoadingTimesCall : public engine::Component {
 public:
  std::string description;
};

}  // namespace Roadmoor
