#pragma once
// ObjectMovementEventListener: starts a configured move of an ObjectMovementHandler from
// startTransform to targetTransform when the narrative event eventToListenFor arrives (or
// when ForceMoveNow is called from an event wired in the editor), firing onMoveStarted at
// once and onMoveFinished when the move ends.
//   Awake      registers on the ride hub's narrative queue when a ride root exists and the
//              event name is not empty; nothing is heard otherwise
//   Start      in VR, each anchor is swapped for the RegisteredTransform named "OXR_" and
//              the anchor's node name, when one is registered
//   OnDestroy  deregisters
// A missing handler or an anchor that is not registered logs one error naming it and the
// move is skipped.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/BoundEvent.h"
#include "interaction/RegisteredTransformReference.h"
#include "interaction/movement/ObjectMovementHandler.h"
#include "interaction/movement/ObjectMovementSettings.h"

namespace Roadmoor {

class NarrativeSystemManager;

class ObjectMovementEventListener : public engine::Component {
 public:
  // Set in the editor.
  engine::Ref<ObjectMovementHandler> movementHandler;
  std::string eventToListenFor;
  RegisteredTransformReference startTransform;
  RegisteredTransformReference targetTransform;
  ObjectMovementSettings settings;
  engine::BoundEvent<> onMoveStarted;
  engine::BoundEvent<> onMoveFinished;

  // As if the event had arrived.
  void ForceMoveNow();
  // The editor's check of an anchor: set and valid.
  [[nodiscard]] static bool ValidateTransform(const RegisteredTransformReference* reference) {
    return reference && reference->IsValid();
  }
  void OnMoveStarted() { onMoveStarted.Invoke(); }
  void OnMoveFinished() { onMoveFinished.Invoke(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnNarrativeEvent(const std::string& name);
  // The anchor's transform, or null after an error naming the field.
  engine::Node* Anchor(RegisteredTransformReference& reference, const char* field);

  engine::Ref<NarrativeSystemManager> hub_;  // the hub it registered with
};

}  // namespace Roadmoor
