/*
 * Keeps a list of hovering hands from the trigger's enter and exit events and reads it when the
 * grab control fires. From the hand that has hovered longest it climbs to the grabber, creates a
 * raisin at the box and makes that grabber take it.
 */
#include "vr/VR_RaisinGrabber.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/data/NodeTemplate.h"
#include "engine/data/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/xr/hands/Grabbable.h"
#include "engine/xr/hands/HandGrabber.h"
#include "vr/VR_HandInventoryHover.h"

namespace Roadmoor {
namespace {

// The hover collider sits this many levels below its hand's grabber.
constexpr int RAISIN_GRABBER_DEPTH = 5;

}  // namespace

void VR_RaisinGrabber::Start() {
  trigger_ = GetComponent<engine::Collider>();
  if (auto* trigger = trigger_.Get()) {
    trigger->onTriggerEnter.Add({this, &VR_RaisinGrabber::OnTriggerEnter});
    trigger->onTriggerExit.Add({this, &VR_RaisinGrabber::OnTriggerExit});
  }
}

// Uses the collider remembered by Start, and skips the removal if that is gone or was never found.
void VR_RaisinGrabber::OnDestroy() {
  if (auto* trigger = trigger_.Get()) {
    trigger->onTriggerEnter.Remove({this, &VR_RaisinGrabber::OnTriggerEnter});
    trigger->onTriggerExit.Remove({this, &VR_RaisinGrabber::OnTriggerExit});
  }
}

void VR_RaisinGrabber::OnTriggerEnter(engine::Collider& other) {
  // No check for duplicates: an enter adds one entry and an exit erases one, so repeated enters of
  // the same node need as many exits.
  if (other.GetComponent<VR_HandInventoryHover>()) handsHoveringRaisinBox.emplace_back(&other.node());
}

void VR_RaisinGrabber::OnTriggerExit(engine::Collider& other) {
  if (!other.GetComponent<VR_HandInventoryHover>()) return;
  auto it = std::find(handsHoveringRaisinBox.begin(), handsHoveringRaisinBox.end(), engine::Ref<engine::Node>(&other.node()));
  if (it != handsHoveringRaisinBox.end()) handsHoveringRaisinBox.erase(it);
}

void VR_RaisinGrabber::OnRaisinGrab() {
  if (handsHoveringRaisinBox.empty() || !raisinTemplate) return;
  engine::Node* hand = handsHoveringRaisinBox.front().Get();
  // Five steps up from the hover collider's node, stopping early with null where the hierarchy is
  // shallower.
  for (int level = 0; hand && level < RAISIN_GRABBER_DEPTH; ++level) hand = hand->parent();
  auto* grabber = hand ? hand->GetComponent<engine::xr::hands::HandGrabber>() : nullptr;
  // Checked before the raisin is created, so none is left lying at the box when there is no hand
  // to take it.
  if (!grabber) return;
  engine::Node* raisin = engine::SceneManager::Instantiate(*raisinTemplate);
  if (!raisin) return;
  raisin->SetPosition(node().position());
  raisin->SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  GrabRaisin(*raisin, *grabber);
}

void VR_RaisinGrabber::GrabRaisin(engine::Node& raisin, engine::xr::hands::HandGrabber& handGrabber) {
  // The release comes first so that the hand is free for the raisin. If the raisin has no
  // Grabbable, the hand ends up empty and the raisin stays where it was placed.
  handGrabber.ForceRelease();
  if (auto* grabbable = raisin.GetComponent<engine::xr::hands::Grabbable>()) handGrabber.Grab(*grabbable);
}

}  // namespace Roadmoor
