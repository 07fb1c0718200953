/*
 * Turns a delivered narrative event into one MoveFromTo call on a movement handler. Awake keeps
 * the hub it registered with in hub_, and OnDestroy deregisters through that reference instead of
 * looking the hub up again. The anchors are resolved anew for each move, after Start has had its
 * chance to replace them.
 */
#include "interaction/movement/ObjectMovementEventListener.h"

#include "engine/core/Log.h"
#include "narrative/NarrativeSystemManager.h"
#include "vr/OXR.h"

namespace Roadmoor {
namespace {

// Rewrites both the transform and its name, so later error texts name the variant. For a node
// named "Seat" the look-up is for "OXR_Seat"; without a match the reference stays as it was.
void SwapForVR(RegisteredTransformReference& reference) {
  engine::Ref<RegisteredTransform> configured = reference.reference();
  if (!configured) return;
  if (auto variant =
          SceneObjectRegistry::FindAsset<RegisteredTransform>("OXR_" + configured->self().name())) {
    reference.transform = variant;
    reference.transformName = variant->self().name();
  }
}

}  // namespace

void ObjectMovementEventListener::Awake() {
  NarrativeSystemManager* hub = RideRoot::NarrativeHub();
  if (!hub || eventToListenFor.empty()) return;
  hub_ = hub;
  hub->eventSystem.RegisterAction(eventToListenFor,
                                  EventCallback(this, &ObjectMovementEventListener::OnNarrativeEvent));
}

void ObjectMovementEventListener::Start() {
  if (!VR::OXR::enabled) return;
  SwapForVR(startTransform);
  SwapForVR(targetTransform);
}

void ObjectMovementEventListener::OnDestroy() {
  // The queue would otherwise call into a destroyed component.
  if (NarrativeSystemManager* hub = hub_.Get())
    hub->eventSystem.Deregister(eventToListenFor,
                                EventCallback(this, &ObjectMovementEventListener::OnNarrativeEvent));
}

void ObjectMovementEventListener::OnNarrativeEvent(const std::string& /*name*/) { ForceMoveNow(); }

engine::Node* ObjectMovementEventListener::Anchor(RegisteredTransformReference& reference,
                                                  const char* field) {
  if (engine::Ref<RegisteredTransform> found = reference.reference()) return &found->self();
  engine::Log::Error("[ObjectMovementEventListener] " + node().name() + ": " + field + " '" +
                         reference.transformName + "' is not a registered transform; the move is skipped.",
                     this);
  return nullptr;
}

// The handler and both anchors are checked before the handler is touched, so a skipped move leaves
// a running one undisturbed and fires neither event.
void ObjectMovementEventListener::ForceMoveNow() {
  if (!movementHandler) {
    engine::Log::Error("[ObjectMovementEventListener] " + node().name() +
                           ": movementHandler is not set; the move is skipped.",
                       this);
    return;
  }
  engine::Node* start = Anchor(startTransform, "startTransform");
  // The target is looked up only once the start is found, so two missing anchors give one error,
  // for the start.
  engine::Node* target = start ? Anchor(targetTransform, "targetTransform") : nullptr;
  if (!target) return;
  // The listener may be gone by the time the move ends.
  movementHandler->MoveFromTo(
      start, target, settings,
      engine::Delegate<void()>([self = engine::Ref<ObjectMovementEventListener>(this)] {
        if (self) self->OnMoveFinished();
      }));
  // Runs after MoveFromTo has returned, so the callback of a move that this one cut short comes
  // before onMoveStarted.
  OnMoveStarted();
}

}  // namespace Roadmoor
