#pragma once
// CheckPointNarrativeNode ("Checkpoint"): a point at which the ride is saved and from which
// it can be resumed. From its graph's begin to its end it stands in the narrative hub's
// currentCheckpoints under checkpointName (an empty name registers nothing; of two nodes of
// one name the first keeps it and the second logs). "In" saves the ride through the
// save-game service and fires "Out" once the save is written ("Out" at once without the
// service). ContinueFromHere resumes the ride here: the car's speed, the environment, then
// "Loaded" at once when connected, else "Out" two general-hub updates later, and the graph
// event "OnSaveGameLoaded".
#include <string>

#include "engine/graph/FlowPorts.h"
#include "narrative/nodes/GameGraphNode.h"
#include "narrative/nodes/TwoUpdateDelay.h"

namespace Roadmoor {

class RegisteredEnvironment;

class CheckPointNarrativeNode : public GameGraphNode {
 public:
  ~CheckPointNarrativeNode() override;

  // Set in the editor.
  std::string checkpointName;
  float _rideProgressPercentage = 0.0f;
  bool whiteFade = false;

  [[nodiscard]] std::string Title() const override { return "Checkpoint\n'" + checkpointName + "'"; }

  void OnGraphBegin() override;
  void OnGraphEnd() override;
  // Null: no environment.
  void ContinueFromHere(RegisteredEnvironment* environment, float carSpeed);

 protected:
  void DeclarePorts() override;

 private:
  void Invoke(engine::graph::FlowSignal flow);
  void Deregister();

  engine::graph::FlowOutPort* flowOut = nullptr;
  engine::graph::FlowOutPort* onLoaded = nullptr;
  engine::graph::FlowSignal keptFlow_;
  TwoUpdateDelay delay_{[this] { flowOut->Fire(engine::graph::FlowSignal{}); }};
};

}  // namespace Roadmoor
