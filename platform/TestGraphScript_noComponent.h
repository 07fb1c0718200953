#pragma once
// TestGraphScript_noComponent: pauses a running graph and resumes a paused one, as a plain
// object. A missing controller, or one without a graph, is left alone.
#include "engine/graph/GraphController.h"

namespace Roadmoor {

class TestGraphScript_noComponent {
 public:
  static void TogglePause(engine::graph::GraphController* controller) {
    if (!controller || !controller->GetGraph()) return;
    if (controller->IsPaused()) {
      controller->ResumeGraph();
    } else {
      controller->PauseGraph();
    }
  }
};

}  // namespace Roadmoor
