/*
 * Holds a ride's start back until its scene is loaded, then lets a restored save take precedence
 * over a fresh start. The loader's event leads to OnLoaded, which starts delay_; the delay's
 * action calls TryLoadSaveGame and, only if that fails, StartRide. Both services come from the
 * ServiceLocator and may be absent: without the scene service nothing is subscribed, and without
 * the player service the restore counts as failed.
 */
#include "narrative/nodes/StartRideNarrativeNode.h"

#include "flow/scenes/SceneManagementService.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/ServiceLocator.h"

namespace Roadmoor {

namespace {

Tarnwick::Persistence::PlayerService* FindPlayerService() {
  using Tarnwick::Services::ServiceLocator;
  return ServiceLocator::IsInstantiated() ? ServiceLocator::Instance()->GetService<Tarnwick::Persistence::PlayerService>()
                                          : nullptr;
}

}  // namespace

StartRideNarrativeNode::~StartRideNarrativeNode() { Unsubscribe(); }

void StartRideNarrativeNode::DeclarePorts() {
  flowOut = &AddFlowOut("Begin");
  onAwake = &AddFlowOut("Awake");
  AddValueOut<bool>("white fade", [this] { return WhiteFade(); });
}

void StartRideNarrativeNode::OnGraphBegin() {
  using Tarnwick::Services::ServiceLocator;
  sceneManagementService = ServiceLocator::IsInstantiated()
                               ? ServiceLocator::Instance()->GetService<Tarnwick::Services::SceneManagementService>()
                               : nullptr;
  if (sceneManagementService)
    sceneManagementService->onFinished += engine::Delegate<void()>(this, &StartRideNarrativeNode::OnLoaded);
  // Comes after the subscription, so a load that finishes while "Awake" runs is still heard.
  onAwake->Fire(engine::graph::FlowSignal{});
}

void StartRideNarrativeNode::Unsubscribe() {
  if (sceneManagementService)
    sceneManagementService->onFinished -= engine::Delegate<void()>(this, &StartRideNarrativeNode::OnLoaded);
}

void StartRideNarrativeNode::OnLoaded() {
  // Leaving the event first keeps a later scene load from starting the delay again.
  Unsubscribe();
  delay_.Start();
}

Tarnwick::Utility::TryOp StartRideNarrativeNode::TryLoadSaveGame() {
  auto* service = FindPlayerService();
  return service ? service->TryRestoreSave() : Tarnwick::Utility::TryOp::Failure;
}

void StartRideNarrativeNode::StartRide() { flowOut->Fire(engine::graph::FlowSignal{}); }

bool StartRideNarrativeNode::WhiteFade() const {
  const auto* service = FindPlayerService();
  const auto* record = service ? service->CurrentPlayerData.get() : nullptr;
  // A record without a checkpoint name does not count, even if its own whiteFade is set.
  if (!record || !record->checkpointName || record->checkpointName->empty()) return defaultWhiteFade;
  return record->whiteFade;
}

}  // namespace Roadmoor
