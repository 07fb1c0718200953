/*
 * Runs the registration function of each engine, framework and game module in one fixed sequence.
 * It keeps no state and returns nothing; what it leaves behind is whatever the called functions
 * register. The engine modules come first, then the Tarnwick framework, then the game's own. A
 * module that gains its first content type needs its include and its call added here.
 */
#include "app/GameTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/data/EngineTypes.h"
#include "engine/devtools/DevToolsTypes.h"
#include "engine/graph/NodeTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/loc/LocTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/splines/SplineTypes.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/UITypes.h"
#include "engine/video/VideoTypes.h"
#include "engine/xr/XRTypes.h"
#include "flow/RideRootTypes.h"
#include "flow/scenes/SceneTypes.h"
#include "flow/startup/StartUpTypes.h"
#include "framework/FrameworkTypes.h"
#include "input/InputTypes.h"
#include "interaction/InteractionTypes.h"
#include "narrative/NarrativeTypes.h"
#include "narrative_nodes/NarrativeNodeTypes.h"
#include "platform/PlatformTypes.h"
#include "presentation/PresentationTypes.h"
#include "puzzles/PuzzleTypes.h"
#include "ride/RideTypes.h"
#include "ui/UITypes.h"
#include "vr/VRTypes.h"

namespace roadmoor::app {

// Call it before loading content. The ride bench does so once per process, through a
// function-local static, ahead of creating its world.
void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  engine::audio::RegisterAudioTypes();
  engine::graph::NodeTypes::RegisterGraphTypes();
  engine::devtools::RegisterDevToolsTypes();
  engine::text::RegisterTextTypes();
  engine::loc::RegisterLocTypes();
  engine::xr::RegisterXRTypes();
  engine::splines::RegisterSplineTypes();
  engine::RegisterRenderTypes();
  engine::RegisterAnimTypes();
  engine::RegisterPhysicsTypes();
  engine::RegisterUITypes();
  engine::RegisterVideoTypes();
  engine::RegisterInputTypes();
  Tarnwick::RegisterFrameworkTypes();
  Tarnwick::Services::RegisterSceneTypes();
  Roadmoor::RegisterInteractionTypes();
  Roadmoor::RegisterNarrativeTypes();
  // Not a repeat of engine::RegisterInputTypes above: the game has its own function of that name,
  // as it does for UI types.
  Roadmoor::RegisterInputTypes();
  Roadmoor::UI::RegisterUITypes();
  Roadmoor::RegisterPresentationTypes();
  Roadmoor::RegisterRideTypes();
  Roadmoor::RegisterRideRootTypes();
  Roadmoor::RegisterStartUpTypes();
  Roadmoor::RegisterPlatformTypes();
  Roadmoor::RegisterPuzzleTypes();
  Roadmoor::RegisterNarrativeNodeTypes();
  Roadmoor::VR::RegisterVRTypes();
}

}  // namespace roadmoor::app
