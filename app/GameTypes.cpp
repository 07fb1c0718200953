#include "app/GameTypes.h"

#include "engine/data/EngineTypes.h"
#include "engine/graph/NodeTypes.h"

namespace roadmoor::app {

void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  engine::graph::NodeTypes::RegisterGraphTypes();
}

}  // namespace roadmoor::app
