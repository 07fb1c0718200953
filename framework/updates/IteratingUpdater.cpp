/*
 * Shares one hub subscription among many objects by calling a single one per pass. currentIndex
 * carries the turn from pass to pass, while objects may come and go in between. Enabling and
 * disabling tie the subscription to this component's own state.
 */
#include "framework/updates/IteratingUpdater.h"

#include <algorithm>

namespace Roadmoor {

namespace {
auto Find(auto& list, const IIterationUpdater* object) {
  return std::find_if(list.begin(), list.end(), [object](const auto& entry) { return entry.Refers(object); });
}
}  // namespace

void IteratingUpdater::Register(IIterationUpdater* newObject) {
  if (newObject && Find(registeredObjects, newObject) == registeredObjects.end())
    registeredObjects.emplace_back(newObject);
}

void IteratingUpdater::Deregister(IIterationUpdater* removingObject) {
  if (auto it = Find(registeredObjects, removingObject); it != registeredObjects.end())
    registeredObjects.erase(it);
}

void IteratingUpdater::OnUpdate() {
  // A registered scene object destroyed without deregistering counts as deregistered.
  std::erase_if(registeredObjects, [](const auto& entry) { return !entry; });
  if (registeredObjects.empty() || !narativeUpdater) return;
  // Removals can leave the index past the end: at index 2 of three objects, losing one gives size
  // 2 and restarts at 0.
  if (currentIndex >= registeredObjects.size()) currentIndex = 0;
  registeredObjects[currentIndex]->OnUpdate();
  // The size is read again because the object just called may have deregistered itself.
  if (++currentIndex >= registeredObjects.size()) currentIndex = 0;
}

void IteratingUpdater::OnEnable() {
  if (!NarrativeSystemUpdater::IsInstantiated()) return;
  narativeUpdater = NarrativeSystemUpdater::Instance();
  narativeUpdater->onUpdate.Add(UpdateAction(this, &IteratingUpdater::OnUpdate));
}

void IteratingUpdater::OnDisable() {
  // An equal delegate built anew identifies the subscription, so none is stored.
  if (narativeUpdater) narativeUpdater->onUpdate.Remove(UpdateAction(this, &IteratingUpdater::OnUpdate));
  registeredObjects.clear();
}

}  // namespace Roadmoor
