/*
 * Brings back an item that was left lying about, after a delay. Enabling the item or a collision
 * queues one ResetPosition routine, replacing the one already waiting. When the wait ends,
 * wasStored_ chooses between putting the item back at its starting pose and handing it to the
 * backpack's collector.
 */
#include "vr/VR_ItemPositionReseter.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/xr/hands/Grabbable.h"
#include "engine/xr/hands/SocketFilter.h"
#include "vr/VR_TossedItemCollector.h"

namespace Roadmoor {

void VR_ItemPositionReseter::Start() {
  engine::Node& item = node();
  // The pose is local, so the item returns to its place relative to its parent, even if the parent
  // has moved.
  initialPosition = item.localPosition();
  initialRotation = item.localRotation();
  initialScale = item.localScale();
  grabbable_ = GetComponent<engine::xr::hands::Grabbable>();
  collider_ = GetComponent<engine::Collider>();
  if (auto* collider = collider_.Get()) collider->onCollisionEnter.Add({this, &VR_ItemPositionReseter::OnCollisionEnter});
  if (!backpackCollector) {
    engine::World::Current().ForEachComponent([this](engine::Component& c) {
      // The visitor cannot end the walk, so this test keeps the first collector found from being
      // overwritten by later ones.
      if (!backpackCollector)
        if (auto* collector = dynamic_cast<VR_TossedItemCollector*>(&c)) backpackCollector = collector;
    });
  }
}

void VR_ItemPositionReseter::OnEnable() { QueueResetPosition(); }

void VR_ItemPositionReseter::OnDestroy() {
  if (auto* collider = collider_.Get())
    collider->onCollisionEnter.Remove({this, &VR_ItemPositionReseter::OnCollisionEnter});
}

void VR_ItemPositionReseter::OnCollisionEnter(engine::Collider& /*other*/) { QueueResetPosition(); }

void VR_ItemPositionReseter::QueueResetPosition() {
  // Each new collision starts the wait afresh. With a delay of 2 seconds, hits at 0 and 1.5 lead
  // to one check, at 3.5.
  CancelResetPosition();
  resetPositionRoutine = StartRoutine(ResetPosition());
}

void VR_ItemPositionReseter::CancelResetPosition() {
  StopRoutine(resetPositionRoutine);
  resetPositionRoutine = {};
}

engine::Routine VR_ItemPositionReseter::ResetPosition() {
  co_await engine::WaitSeconds(delayToReposition);
  // Everything below is read after the wait, so an item picked up in the meantime is seen as held
  // and stays in the hand.
  auto* grabbable = grabbable_.Get();
  if (!grabbable) co_return;
  engine::Node& item = node();
  if (!wasStored_) {
    if (glm::distance(item.localPosition(), initialPosition) > RESET_DISTANCE && !grabbable->IsHeld()) {
      item.SetLocalPosition(initialPosition);
      item.SetLocalRotation(initialRotation);
      item.SetLocalScale(initialScale);
      // Without this the item would leave its starting place again with the speed it had.
      if (auto* body = GetComponent<engine::Rigidbody>()) body->velocity = engine::Vector3{0.0f};
    }
  } else if (auto* collector = backpackCollector.Get(); collector && !grabbable->IsInSocket()) {
    collector->StoreOnFirstEmptySlot(GetComponent<engine::xr::hands::SocketFilter>());
  }
}

}  // namespace Roadmoor
