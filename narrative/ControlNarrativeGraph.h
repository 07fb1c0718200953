#pragma once
// ControlNarrativeGraph: sits beside a ride's GraphController and registers it with the
// ride's hub.
//   Start (frame step 4 of its first frame)  SetUp, then AddFlowController on the hub when a
//                                            ride root exists; without one nothing is added
// It is also the authors' entry to the integrity check of the whole graph, which nothing in
// the running game calls: IntegrityCheck fills the registry's integrity-check copy and walks
// the graph and its nested graphs down to maxCheckDepth (the top graph is depth 0), calling
// each node's integrity hook; the hooks write their findings to the log.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graph/GraphController.h"
#include "engine/graph/MacroNode.h"

namespace Roadmoor {

class ControlNarrativeGraph : public engine::Component {
 public:
  // The controller to register; the one on the same node when not set.
  engine::Ref<engine::graph::GraphController> myGraphController;
  int maxCheckDepth = 8;

  // Finds the controller when not set and caches its graph and nodes.
  void SetUp();
  void IntegrityCheck();
  void CheckGraphIntegrity(engine::graph::Graph* graph, engine::graph::MacroNode* macro, int depth);

  [[nodiscard]] engine::graph::Graph* MyGraph() const { return myGraph_; }
  [[nodiscard]] const std::vector<engine::graph::GraphNode*>& AllGraphNodes() const { return _allGraphNodes; }

 protected:
  void Start() override;

 private:
  std::vector<engine::graph::GraphNode*> _allGraphNodes;
  engine::graph::Graph* myGraph_ = nullptr;
};

}  // namespace Roadmoor
