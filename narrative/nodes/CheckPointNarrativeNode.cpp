/*
 * Ties a graph node to saving and resuming the ride. At graph begin the node enters the hub's
 * checkpoint map, where it can be found by name, and it leaves at graph end or destruction. The
 * flow then takes one of two ways: Invoke saves and passes the incoming signal on, or
 * ContinueFromHere sets up car and environment and starts a fresh signal.
 */
#include "narrative/nodes/CheckPointNarrativeNode.h"

#include <fmt/format.h>

#include "flow/GameManager.h"
#include "framework/logging/Dbg.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/ServiceLocator.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"
#include "ride/CarManager.h"
#include "ride/RegisteredCarController.h"

namespace Roadmoor {

// The hub's map holds raw pointers, so a node destroyed without OnGraphEnd must still take itself
// out; after OnGraphEnd this second call finds no entry of its own.
CheckPointNarrativeNode::~CheckPointNarrativeNode() { Deregister(); }

void CheckPointNarrativeNode::DeclarePorts() {
  flowOut = &AddFlowOut("Out");
  onLoaded = &AddFlowOut("Loaded");
  AddFlowIn("In", this, &CheckPointNarrativeNode::Invoke);
}

void CheckPointNarrativeNode::OnGraphBegin() {
  GameGraphNode::OnGraphBegin();
  if (checkpointName.empty()) return;
  NarrativeSystemManager* hub = RideRoot::NarrativeHub();
  if (!hub) return;
  const auto [at, added] = hub->currentCheckpoints.try_emplace(checkpointName, this);
  if (!added) {
    Tarnwick::Dbg::LogErrorFormat("Checkpoint <i>'{0}'</i> (node id #{1}) already exists! Existing node has id #{2}.",
                                  checkpointName, ID(), at->second->ID());
  }
}

void CheckPointNarrativeNode::OnGraphEnd() {
  GameGraphNode::OnGraphEnd();
  Deregister();
}

void CheckPointNarrativeNode::Deregister() {
  // The entry is searched by the current name, so checkpointName must not change between graph
  // begin and end, or the old entry would stay.
  if (checkpointName.empty()) return;
  NarrativeSystemManager* hub = RideRoot::NarrativeHub();
  if (!hub) return;
  // Only its own entry: the first node of a name keeps it until its own graph ends.
  if (const auto found = hub->currentCheckpoints.find(checkpointName);
      found != hub->currentCheckpoints.end() && found->second == this)
    hub->currentCheckpoints.erase(found);
}

void CheckPointNarrativeNode::Invoke(engine::graph::FlowSignal flow) {
  // Kept because "Out" may fire later, from the save callback, when the parameter is gone.
  keptFlow_ = flow;
  using Tarnwick::Services::ServiceLocator;
  auto* service = ServiceLocator::IsInstantiated()
                      ? ServiceLocator::Instance()->GetService<Tarnwick::Persistence::PlayerService>()
                      : nullptr;
  if (!service) {
    flowOut->Fire(keptFlow_);
    return;
  }
  service->WriteSaveGameAtCheckpoint(checkpointName, [this] { flowOut->Fire(keptFlow_); }, whiteFade);
}

void CheckPointNarrativeNode::ContinueFromHere(RegisteredEnvironment* environment, float carSpeed) {
  // The speed first: the environment's own speed change then starts from it.
  if (Car::CarManager* cars = Car::CarManager::IsInstantiated() ? Car::CarManager::Instance() : nullptr) {
    if (Car::RegisteredCarController* car = cars->GetCar()) {
      if (Car::CarSpeedController* speed = car->SpeedController()) {
        speed->EndSpeedChange(false);
        speed->SetCurrentSpeed(speed->GetSpeedValue(Car::SpeedValue(Car::SpeedValueType::Absolute, carSpeed)));
      }
    }
  }
  if (GameManager::IsInstantiated()) GameManager::Instance()->environmentManager.SetEnvironment(environment);
  if (onLoaded->IsConnected()) {
    onLoaded->Fire(engine::graph::FlowSignal{});
  } else {
    delay_.Start();
  }
  // Sent on both paths: after "Loaded" has fired, but before "Out", which the delay still holds
  // back.
  SendGraphEvent("OnSaveGameLoaded");
}

}  // namespace Roadmoor
