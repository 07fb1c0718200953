#include "app/GameTypes.h"

#include "engine/data/EngineTypes.h"
#include "engine/graph/NodeTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UITypes.h"
#include "flow/RideRootTypes.h"
#include "flow/scenes/SceneTypes.h"
#include "framework/FrameworkTypes.h"
#include "interaction/InteractionTypes.h"
#include "narrative/NarrativeTypes.h"
#include "presentation/PresentationTypes.h"
#include "ride/RideTypes.h"
#include "ui/UITypes.h"

namespace roadmoor::app {

void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  engine::graph::NodeTypes::RegisterGraphTypes();
  engine::RegisterRenderTypes();
  engine::RegisterPhysicsTypes();
  engine::RegisterUITypes();
  Tarnwick::RegisterFrameworkTypes();
  Tarnwick::Services::RegisterSceneTypes();
  Roadmoor::RegisterNarrativeTypes();
  Roadmoor::RegisterInteractionTypes();
  Roadmoor::UI::RegisterUITypes();
  Roadmoor::RegisterPresentationTypes();
  Roadmoor::RegisterRideTypes();
  Roadmoor::RegisterRideRootTypes();
}

}  // namespace roadmoor::app
