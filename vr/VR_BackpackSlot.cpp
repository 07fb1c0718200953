/*
 * Links hands and ring slots in both directions: the slot lists its hands and each hand lists its
 * slots. Trigger events update both lists and pick a colour and a direction of motion. A routine
 * then moves timer along the curve frame by frame, and AdjustScale turns it into the ring's scale.
 * Both routines share timer, so one must be stopped before the other starts; ActivateColor does
 * that and therefore comes before StartRoutine.
 */
#include "vr/VR_BackpackSlot.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "vr/VR_InventorySlotActivator.h"

namespace Roadmoor {

namespace {

constexpr const char* RING_COLOUR = "_Color";

}  // namespace

void VR_BackpackSlot::Start() {
  const engine::Material* material = uIDisplay ? uIDisplay->drawnMaterial(0) : nullptr;
  if (material) initialColor = material->GetColor(RING_COLOUR);
  const auto keys = uIAnimationCurve.keys();
  if (!keys.empty()) curvesLastKeyframe = keys.back();
  // The ring begins at the curve's end, which is its retracted size, so a first retraction has
  // nothing to do.
  timer = curvesLastKeyframe.time;
  trigger_ = GetComponent<engine::Collider>();
  if (auto* trigger = trigger_.Get()) {
    trigger->onTriggerEnter.Add({this, &VR_BackpackSlot::OnTriggerEnter});
    trigger->onTriggerExit.Add({this, &VR_BackpackSlot::OnTriggerExit});
  }
}

void VR_BackpackSlot::OnDestroy() {
  if (auto* trigger = trigger_.Get()) {
    trigger->onTriggerEnter.Remove({this, &VR_BackpackSlot::OnTriggerEnter});
    trigger->onTriggerExit.Remove({this, &VR_BackpackSlot::OnTriggerExit});
  }
}

// Works on the slot passed in, not on a member, because OnTriggerExit also calls it for a
// different slot. For example, an empty slot and a hand with an InventoryItem give expand = true,
// so the ring turns green and ExpandSlotUI starts.
void VR_BackpackSlot::HandleRingColorAndScale(const VR_InventorySlotActivator& hand, VR_BackpackSlot& slot) {
  using Type = VR_InventorySlotActivator::GrabbedItemType;
  const bool handEmpty = hand.grabbedItemType == Type::None;
  bool expand = false;
  if (slot.item) {
    expand = handEmpty;
    slot.ActivateColor(handEmpty ? GREEN : RED);
    // Snap points come on only for a hand that is free to take the item; OnTriggerExit turns them
    // off.
    if (handEmpty) slot.SetSnapPointsActive(true);
  } else if (handEmpty) {
    slot.ActivateColor(WHITE);
  } else {
    expand = hand.grabbedItemType == Type::InventoryItem;
    slot.ActivateColor(expand ? GREEN : RED);
  }
  slot.StartRoutine(expand ? slot.ExpandSlotUI() : slot.RetractSlotUI());
}

void VR_BackpackSlot::ActivateColor(const engine::Color& color) {
  // Stops every routine of this slot, so a new motion must be started after this call, not before
  // it.
  StopAllRoutines();
  if (engine::Material* material = uIDisplay ? uIDisplay->material() : nullptr) material->SetColor(RING_COLOUR, color);
}

engine::Routine VR_BackpackSlot::ExpandSlotUI() {
  // Runs timer down to 0 from wherever it stands, so a half-finished retraction turns round
  // without a jump.
  while (timer > 0.0f) {
    timer = std::max(timer - engine::Time::deltaTime(), 0.0f);
    AdjustScale();
    co_await engine::NextFrame();
  }
}

engine::Routine VR_BackpackSlot::RetractSlotUI() {
  // With a last key at 0.5 and timer at 0.3, the ring needs another 0.2 seconds; min keeps timer
  // from passing the last key.
  while (timer < curvesLastKeyframe.time) {
    timer = std::min(timer + engine::Time::deltaTime(), curvesLastKeyframe.time);
    AdjustScale();
    co_await engine::NextFrame();
  }
}

void VR_BackpackSlot::AdjustScale() {
  if (uIDisplay) uIDisplay->node().SetLocalScale(engine::Vector3{uIAnimationCurve.Evaluate(timer)});
}

void VR_BackpackSlot::SetSnapPointsActive(bool active) {
  if (snapPointModuleR) snapPointModuleR->SetActive(active);
  if (snapPointModuleL) snapPointModuleL->SetActive(active);
}

void VR_BackpackSlot::OnTriggerEnter(engine::Collider& other) {
  auto* hand = other.node().GetComponentInParent<VR_InventorySlotActivator>();
  if (!hand) return;
  // Checked before this slot joins the hand's list, so an empty list means that the hand hovers no
  // other slot.
  if (hand->backpackSlotBeingHovered.empty()) HandleRingColorAndScale(*hand, *this);
  // Both lists get one entry for each entering collider. A hand with two colliders is listed
  // twice, and each exit takes out one entry, so the slot counts as left only after both are out.
  hand->backpackSlotBeingHovered.emplace_back(this);
  handsHoveringSlot.emplace_back(hand);
}

void VR_BackpackSlot::OnTriggerExit(engine::Collider& other) {
  auto* hand = other.node().GetComponentInParent<VR_InventorySlotActivator>();
  if (!hand) return;
  const engine::Ref<VR_InventorySlotActivator> handRef = hand;
  const engine::Ref<VR_BackpackSlot> self = this;
  if (auto at = std::find(handsHoveringSlot.begin(), handsHoveringSlot.end(), handRef); at != handsHoveringSlot.end())
    handsHoveringSlot.erase(at);
  auto& hovered = hand->backpackSlotBeingHovered;
  if (auto at = std::find(hovered.begin(), hovered.end(), self); at != hovered.end()) hovered.erase(at);
  // While a hand or another collider of the same hand remains, the ring keeps its colour and
  // motion.
  if (!handsHoveringSlot.empty()) return;
  ActivateColor(initialColor);
  StartRoutine(RetractSlotUI());
  if (item) SetSnapPointsActive(false);
  if (!hovered.empty() && hovered.front()) HandleRingColorAndScale(*hand, *hovered.front());
}

}  // namespace Roadmoor
