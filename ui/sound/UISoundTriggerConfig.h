#pragma once
// UISoundTriggerConfig: the interface sounds of a control (asset menu
// "RoadmoorGame/UISoundTriggerConfig"); an empty event path plays nothing.
#include <string>

#include "engine/data/ConfigAsset.h"

namespace Roadmoor {

class UISoundTriggerConfig : public engine::ConfigAsset {
 public:
  std::string defaultEvent;
  std::string hoverEnterEvent;
  std::string hoverExitEvent;
};

}  // namespace Roadmoor
