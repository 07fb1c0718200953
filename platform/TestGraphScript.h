#pragma once
// TestGraphScript: pauses and resumes a narrative graph from a test scene. At start it takes
// the controller's graph and its owner; TogglePause resumes the owner's graph when it is
// paused and pauses it otherwise, for its own controller or a given one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graph/Graph.h"
#include "engine/graph/GraphController.h"
#include "engine/input/KeyCode.h"
#include "platform/TestGraphScript_noComponent.h"

namespace Roadmoor {

class TestGraphScript : public engine::Component {
 public:
  // Set in the editor.
  engine::KeyCode toggleKey = engine::KeyCode::P;
  engine::Ref<engine::graph::GraphController> myFlowScriptController;

  engine::graph::Graph* myGraph = nullptr;
  engine::Ref<engine::graph::GraphController> myGraphOwner;

  void TogglePause() { TestGraphScript_noComponent::TogglePause(myGraphOwner.Get()); }
  void TogglePause(engine::graph::GraphController* controller) {
    TestGraphScript_noComponent::TogglePause(controller);
  }

 protected:
  void Start() override {
    if (!myFlowScriptController) return;
    myGraph = myFlowScriptController->GetGraph();
    myGraphOwner = myFlowScriptController;
  }
};

}  // namespace Roadmoor
