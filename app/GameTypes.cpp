#include "app/GameTypes.h"

#include "engine/data/EngineTypes.h"
#include "engine/graph/NodeTypes.h"
#include "framework/FrameworkTypes.h"

namespace roadmoor::app {

void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  engine::graph::NodeTypes::RegisterGraphTypes();
  Tarnwick::RegisterFrameworkTypes();
}

}  // namespace roadmoor::app
