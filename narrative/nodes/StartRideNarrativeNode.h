#pragma once
// StartRideNarrativeNode ("Start Ride"): the entry of a ride's graph. At graph begin it
// subscribes to the scene loader's finished event and fires "Awake" at once (the set is
// still loading). Two general-hub updates after the loader has finished (TwoUpdateDelay,
// counting while paused too) it asks the save-game service to restore the ride's checkpoint;
// when there is none to restore it fires "Begin". "white fade" reads defaultWhiteFade for a
// ride without a checkpoint, else the saved checkpoint's whiteFade.
#include "engine/core/Ref.h"
#include "engine/graph/FlowPorts.h"
#include "framework/utility/TryOp.h"
#include "narrative/nodes/GameGraphNode.h"
#include "narrative/nodes/TwoUpdateDelay.h"

namespace Tarnwick::Services {
class SceneManagementService;
}

namespace Roadmoor {

class StartRideNarrativeNode : public GameGraphNode {
 public:
  ~StartRideNarrativeNode() override;

  // Set in the editor.
  bool defaultWhiteFade = false;

  void OnGraphBegin() override;
  void OnLoaded();
  // The save-game service's restore; failure without the service.
  Tarnwick::Utility::TryOp TryLoadSaveGame();
  void StartRide();
  [[nodiscard]] bool WhiteFade() const;

 protected:
  void DeclarePorts() override;

 private:
  void Unsubscribe();

  engine::graph::FlowOutPort* flowOut = nullptr;
  engine::graph::FlowOutPort* onAwake = nullptr;
  engine::Ref<Tarnwick::Services::SceneManagementService> sceneManagementService;
  TwoUpdateDelay delay_{[this] {
    if (TryLoadSaveGame().Failed()) StartRide();
  }};
};

}  // namespace Roadmoor
