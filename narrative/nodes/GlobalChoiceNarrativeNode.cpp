/*
 * Connects graph ports to the numbered choices held by the player service. The flow input may
 * write a choice and then passes the signal on, while the value output looks the number up
 * whenever it is evaluated.
 */
#include "narrative/nodes/GlobalChoiceNarrativeNode.h"

#include "framework/savegame/PlayerService.h"
#include "framework/services/ServiceLocator.h"

namespace Roadmoor {

namespace {

Tarnwick::Persistence::PlayerService* FindPlayerService() {
  using Tarnwick::Services::ServiceLocator;
  // The instantiation test comes first, so a lookup without a locator yields null instead of
  // reaching for an instance.
  return ServiceLocator::IsInstantiated() ? ServiceLocator::Instance()->GetService<Tarnwick::Persistence::PlayerService>()
                                          : nullptr;
}

}  // namespace

void GlobalChoiceNarrativeNode::DeclarePorts() {
  flowOut = &AddFlowOut("Out");
  AddFlowIn("In", this, &GlobalChoiceNarrativeNode::Invoke);
  key = &AddValueIn<std::string>("Key");
  action = &AddValueIn<GlobalChoiceAction>("Choice Action");
  value = &AddValueIn<int>("Choice");
  AddValueOut<int>("Choice GET", [this] { return GetValue(); });
}

void GlobalChoiceNarrativeNode::Invoke(engine::graph::FlowSignal signal) {
  // Without a service the choice is dropped, yet the flow continues.
  if (action->Value() == GlobalChoiceAction::SET)
    if (auto* players = FindPlayerService()) players->SetGlobalChoice(key->Value(), value->Value());
  flowOut->Fire(signal);
}

int GlobalChoiceNarrativeNode::GetValue() const {
  const auto* players = FindPlayerService();
  return players ? players->GetGlobalChoice(key->Value()) : -1;
}

}  // namespace Roadmoor
