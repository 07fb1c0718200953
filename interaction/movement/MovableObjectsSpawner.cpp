/*
 * Two lookup tables turn a narrative event into a call: one finds the member function for the
 * event's first word, the other the object's record. Start fills both and registers the names with
 * the hub. The anchors are looked up anew at each spawn, so they need not be registered yet when
 * Start runs.
 */
#include "interaction/movement/MovableObjectsSpawner.h"

#include "engine/core/Log.h"
#include "narrative/NarrativeSystemManager.h"
#include "vr/OXR.h"

namespace Roadmoor {

void MovableObjectsSpawner::Start() {
  eventHandlers = {{"Spawn", Handler(this, &MovableObjectsSpawner::Spawn)},
                   {"Stop", Handler(this, &MovableObjectsSpawner::Stop)}};
  hub_ = RideRoot::NarrativeHub();
  for (const ObjectToMove& entry : objectsToMove) {
    if (!entry.obj) continue;
    engine::Node& objectNode = entry.obj->node();
    auto* mover = objectNode.GetComponent<ObjectMover>();
    if (!mover) {
      engine::Log::Error("[MovableObjectsSpawner] " + node().name() + ": objectsToMove entry " +
                             objectNode.name() + " has no ObjectMover; it is skipped.",
                         this);
      continue;
    }
    const std::string& name = objectNode.name();
    // Asked before the assignment below, which would make the answer true in every case. A
    // repeated name replaces the record but must not register its two events again.
    const bool known = objectDict.contains(name);
    objectDict[name] = {entry.obj,   entry.startTransform,  mover,
                        &objectNode, objectNode.position(), objectNode.rotation()};
    if (entry.moveToStartAtCreation) mover->SetTo(entry.startTransform.Get());
    if (entry.overrideSpawnYCurve) mover->OverrideSpawnYCurve(entry.spawnYCurve);
    if (known || !hub_) continue;
    for (const char* word : {"Spawn.", "Stop."}) {
      registered_.push_back(word + name);
      hub_->eventSystem.RegisterAction(registered_.back(),
                                       EventCallback(this, &MovableObjectsSpawner::OnNarrativeEvent));
    }
  }
  // Changing the stored name is enough to redirect later moves, because Spawn looks the view
  // anchor up by it.
  if (VR::OXR::enabled)
    if (auto variant = SceneObjectRegistry::FindAsset<RegisteredTransform>("OXR_" + transformView))
      transformView = variant->self().name();
}

void MovableObjectsSpawner::OnDestroy() {
  // The queue would otherwise call into a destroyed component.
  if (NarrativeSystemManager* hub = hub_.Get())
    for (const std::string& name : registered_)
      hub->eventSystem.Deregister(name, EventCallback(this, &MovableObjectsSpawner::OnNarrativeEvent));
}

void MovableObjectsSpawner::OnNarrativeEvent(const std::string& name) {
  // Both halves are views into the event's own text, and the maps' std::less<> lets them be looked
  // up without building new strings.
  const std::string_view event(name);
  const std::size_t dot = event.find('.');
  if (dot == std::string_view::npos) return;
  const auto handler = eventHandlers.find(event.substr(0, dot));
  const auto object = objectDict.find(event.substr(dot + 1));
  if (handler == eventHandlers.end() || object == objectDict.end()) return;
  // Start stores records only with both references set, so this catches ones that have become
  // empty since.
  if (!object->second.activateable || !object->second.mover) return;
  handler->second(object->second);
}

void MovableObjectsSpawner::Spawn(ObjectTransform& object) {
  tSpawn = SceneObjectRegistry::FindAsset<RegisteredTransform>(transformSpawn);
  tView = SceneObjectRegistry::FindAsset<RegisteredTransform>(transformView);
  const auto missing = [&](const char* field, const std::string& anchor) {
    engine::Log::Error("[MovableObjectsSpawner] " + node().name() + ": " + field + " '" + anchor +
                           "' is not a registered transform; " + object.transform->name() +
                           " is not spawned.",
                       this);
  };
  if (!tView) return missing("transformView", transformView);
  engine::Node* start = object.startTransform.Get();
  // The shared spawn anchor is needed only by an object without a start of its own; for the others
  // its absence is no error. The view anchor is needed by every spawn and is therefore checked
  // first.
  if (!start && !tSpawn) return missing("transformSpawn", transformSpawn);
  // Switched on only once both ends of the move are known, so a skipped spawn leaves the object's
  // state as it was.
  object.activateable->SetActiveState(true);
  object.mover->MoveFromTo(start ? start : &tSpawn->self(), &tView->self(), true, {});
}

void MovableObjectsSpawner::Stop(ObjectTransform& object) { object.mover->MoveBack({}); }

}  // namespace Roadmoor
