#pragma once
// CameraLookAtObject: moves its object to a registered look-at point and back when narrative
// events arrive. In VR a point registered as "OXR_" + lookAtTransform is preferred, and its
// name kept from then on. The events are heard only when both names are set and a game
// manager exists at creation.
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "interaction/movement/ObjectMover.h"

namespace Roadmoor {

class NarrativeSystemManager;
class RegisteredTransform;

class CameraLookAtObject : public ObjectMover {
 public:
  std::string lookAtTransform = "CameraLookAt";
  std::string lookAtEvent;
  std::string stopEvent;
  // Looked up on first use.
  engine::Ref<RegisteredTransform> _lookAtTransform;
  // Called once when the move to the look-at point ends, then forgotten.
  Callback onMovedToLookAtCallback;

  void MoveToLookAt(Callback onMovedToLookAt);
  void OnLookAt(const std::string& event);
  void OnStopLookAt(const std::string& event);

  static void Describe(engine::TypeBuilder<CameraLookAtObject>& t);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnMovedToLookAt();

  engine::Ref<NarrativeSystemManager> hub_;
};

}  // namespace Roadmoor
