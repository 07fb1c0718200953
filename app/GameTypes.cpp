#include "app/GameTypes.h"

#include "engine/data/EngineTypes.h"
#include "engine/graph/NodeTypes.h"
#include "flow/scenes/SceneTypes.h"
#include "framework/FrameworkTypes.h"
#include "narrative/NarrativeTypes.h"

namespace roadmoor::app {

void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  engine::graph::NodeTypes::RegisterGraphTypes();
  Tarnwick::RegisterFrameworkTypes();
  Tarnwick::Services::RegisterSceneTypes();
  Roadmoor::RegisterNarrativeTypes();
}

}  // namespace roadmoor::app
