#pragma once
// SettingsScreenController: wires the settings screens' widgets to the settings record. The
// widgets are still to come; Init marks the screens ready.
#include "engine/core/Component.h"

namespace Roadmoor {

class SettingsScreenController : public engine::Component {
 public:
  void Init() { isInitialized = true; }

  bool isInitialized = false;
};

}  // namespace Roadmoor
