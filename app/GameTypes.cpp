#include "app/GameTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/data/EngineTypes.h"
#include "engine/graph/NodeTypes.h"
#include "flow/RideRootTypes.h"
#include "flow/scenes/SceneTypes.h"
#include "framework/FrameworkTypes.h"
#include "narrative/NarrativeTypes.h"
#include "presentation/PresentationTypes.h"
#include "ride/RideTypes.h"
#include "ui/UITypes.h"

namespace roadmoor::app {

void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  engine::audio::RegisterAudioTypes();
  engine::graph::NodeTypes::RegisterGraphTypes();
  Tarnwick::RegisterFrameworkTypes();
  Tarnwick::Services::RegisterSceneTypes();
  Roadmoor::RegisterNarrativeTypes();
  Roadmoor::UI::RegisterUITypes();
  Roadmoor::RegisterPresentationTypes();
  Roadmoor::RegisterRideTypes();
  Roadmoor::RegisterRideRootTypes();
}

}  // namespace roadmoor::app
