#pragma once
// VR_ItemPositionReseter: brings an item the player dropped back after delayToReposition
// seconds of scaled time, the wait starting again when it is enabled and at each of its
// collisions. An item never stored goes back to its local pose at start when it lies more
// than RESET_DISTANCE from there and no hand holds it, its rigid body stopped; an item
// stored once goes into the backpack again when it sits in no socket. Without its
// grabbable, nothing happens. Its collisions are those of the collider on its node.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
}
namespace engine::xr::hands {
class Grabbable;
}

namespace Roadmoor {

class VR_TossedItemCollector;

class VR_ItemPositionReseter : public engine::Component {
 public:
  static constexpr float RESET_DISTANCE = 0.2f;  // metres

  float delayToReposition = 5.0f;  // seconds
  // The first collector in the world when none is set.
  engine::Ref<VR_TossedItemCollector> backpackCollector;

  // Once set it stays set.
  [[nodiscard]] bool WasStored() const { return wasStored_; }
  void SetWasStored() { wasStored_ = true; }

  // Starts the wait again.
  void QueueResetPosition();
  void CancelResetPosition();
  void OnCollisionEnter(engine::Collider& other);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Routine ResetPosition();

  engine::Ref<engine::xr::hands::Grabbable> grabbable_;
  engine::Ref<engine::Collider> collider_;
  engine::Vector3 initialPosition{0.0f};
  engine::Quaternion initialRotation = engine::QuaternionIdentity();
  engine::Vector3 initialScale{1.0f};
  engine::RoutineHandle resetPositionRoutine;
  bool wasStored_ = false;
};

}  // namespace Roadmoor
