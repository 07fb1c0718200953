#pragma once
// TestWorldParameters: editor data for trying out world parameters; no run-time behaviour.
// Validated in the editor with trigger set, it clears trigger.
#include <string>

#include "engine/core/Component.h"

namespace Roadmoor {

class TestWorldParameters : public engine::Component {
 public:
  // Set in the editor.
  bool trigger = false;
  float world_importantFloat = 0.0f;
  int world_importantInt = 0;
  std::string world_slightlyImportantString;
  bool world_someBool = false;

  void OnValidate() {
    if (trigger) trigger = false;
  }
};

}  // namespace Roadmoor
