#include "narrative_nodes/NarrativeNodeTypes.h"

#include "engine/graph/NodeTypes.h"
#include "narrative_nodes/NodeLibrary.h"
#include "narrative_nodes/PuzzleStartNode.h"
#include "narrative_nodes/UnlockAchievementNode.h"

namespace Roadmoor {

void RegisterNarrativeNodeTypes() {
  using engine::graph::NodeTypes;
  NodeTypes::Register<PuzzleStartNode>("Roadmoor.PuzzleStartNode", NodeLibraryInfo("PuzzleStartNode"))
      .Field<DynamicNarrativeEventList>("eventList", &PuzzleStartNode::eventList);
  NodeTypes::Register<UnlockAchievementNode>("Roadmoor.UnlockAchievementNode", NodeLibraryInfo("UnlockAchievementNode"));
}

}  // namespace Roadmoor
