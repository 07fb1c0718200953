/*
 * Connects the listed names to the hub's event queue and passes each delivery to the node as an
 * output port, with isRegistered keeping registration and removal paired.
 */
#include "narrative/nodes/DynamicNarrativeEventList.h"

#include "narrative/NarrativeSystemManager.h"

namespace Roadmoor {

DynamicNarrativeEventList::~DynamicNarrativeEventList() {
  // The queue would otherwise call into a node that no longer exists.
  Deregister();
}

void DynamicNarrativeEventList::Init(GameGraphNode& node, OnEventCallback onEvent) {
  _onEvent = std::move(onEvent);
  AddOutputPortsTo(node);
}

// Without a hub the flag stays false, so a later call can try again.
void DynamicNarrativeEventList::Register() {
  if (isRegistered) return;
  NarrativeSystemManager* hub = Hub();
  if (!hub) return;
  for (const auto& element : elements)
    if (!element.empty()) hub->eventSystem.RegisterAction(element, EventCallback(this, &DynamicNarrativeEventList::OnEvent));
  isRegistered = true;
}

// Reads the kept hub directly, so leaving never looks one up. The names are walked again, so
// elements must not change between Register and this call.
void DynamicNarrativeEventList::Deregister() {
  if (!isRegistered) return;
  isRegistered = false;
  NarrativeSystemManager* hub = _narrativeSystemManager.Get();
  if (!hub) return;
  for (const auto& element : elements)
    if (!element.empty()) hub->eventSystem.Deregister(element, EventCallback(this, &DynamicNarrativeEventList::OnEvent));
}

// The callback receives null for a name without a mapped output.
void DynamicNarrativeEventList::OnEvent(const std::string& name) {
  if (_onEvent) _onEvent(GetOutputByName(name));
}

NarrativeSystemManager* DynamicNarrativeEventList::Hub() {
  if (!_narrativeSystemManager) _narrativeSystemManager = RideRoot::NarrativeHub();
  return _narrativeSystemManager.Get();
}

}  // namespace Roadmoor
