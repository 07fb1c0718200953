/*
 * Hands a graph controller to the ride's hub and offers a recursive check of its graph. Both paths
 * go through SetUp, so the check does not depend on Start having run. The cached node pointers are
 * borrowed from the graph, which keeps ownership.
 */
#include "narrative/ControlNarrativeGraph.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "interaction/SceneObjectRegistry.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

namespace {
// typeid on the reference yields the node's dynamic type, so a derived node is named by its own
// class; a type that is not registered falls back to ValueTypeName.
std::string NodeTypeName(const engine::graph::GraphNode& node) {
  if (const auto* type = engine::TypeRegistry::Find(typeid(node))) return std::string(type->shortName());
  return engine::graph::ValueTypeName(typeid(node));
}
}  // namespace

void ControlNarrativeGraph::Start() {
  SetUp();
  if (NarrativeSystemManager* hub = RideRoot::NarrativeHub(); hub && myGraphController)
    hub->AddFlowController(myGraphController.Get());
}

void ControlNarrativeGraph::SetUp() {
  if (!myGraphController) myGraphController = GetComponent<engine::graph::GraphController>();
  if (!myGraphController) {
    engine::Log::Error("[ControlNarrativeGraph]: a GraphController is required on " + Describe(), this);
    return;
  }
  myGraph_ = myGraphController->GetGraph();
  // Cleared before the graph test, so a controller without a graph leaves no nodes of an earlier
  // one behind.
  _allGraphNodes.clear();
  if (!myGraph_) return;
  for (const auto& node : myGraph_->Nodes()) _allGraphNodes.push_back(node.get());
}

void ControlNarrativeGraph::IntegrityCheck() {
  SetUp();
  if (RideRoot::NarrativeHub()) SceneObjectRegistry::IntegrityCheckRegistration();
  CheckGraphIntegrity(myGraph_, nullptr, 0);
}

void ControlNarrativeGraph::CheckGraphIntegrity(engine::graph::Graph* graph, engine::graph::MacroNode* macro,
                                                int depth) {
  if (!graph || (macro && !macro->GetGraph())) return;
  // The prefix reaches back one level only: "Main" from the macro's graph and a nested "Door" give
  // "Main.Door", however deep the walk is.
  const std::string graphName = macro ? macro->GetGraph()->Name() + "." + graph->Name() : graph->Name();
  std::vector<engine::graph::MacroNode*> nested;
  std::vector<std::string> messages;  // each was logged already
  for (const auto& node : graph->Nodes()) {
    std::string path = graphName;
    if (auto* inner = dynamic_cast<engine::graph::MacroNode*>(node.get())) {
      path = fmt::format("{0}[{1}] (<b>{2}</b>)", graphName, inner->Title(), NodeTypeName(*inner));
      nested.push_back(inner);
    }
    GameGraphNode::CheckIntegrityOf(*node, path, messages);
  }
  // The bound also ends the walk if nested graphs lead back to each other. With maxCheckDepth 8, a
  // graph at depth 8 still has its nodes checked, but the graphs nested in it are not entered.
  if (depth >= maxCheckDepth) return;
  for (auto* inner : nested) CheckGraphIntegrity(inner->NestedGraph(), inner, depth + 1);
}

}  // namespace Roadmoor
