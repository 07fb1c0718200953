/*
 * Answers from the hand grabbers at the moment of each call and stores no grab state of its own.
 */
#include "vr/VR_GrabbedItemReferenceHolder.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace Roadmoor {
namespace {

engine::Node* GrabbedNodeOf(const engine::xr::hands::HandGrabber* hand) {
  auto* held = hand ? hand->HeldGrabbable() : nullptr;
  return held ? &held->node() : nullptr;
}

}  // namespace

engine::Node* VR_GrabbedItemReferenceHolder::GetLeftHandGrabbedObject() const { return GrabbedNodeOf(leftHand.Get()); }

engine::Node* VR_GrabbedItemReferenceHolder::GetRightHandGrabbedObject() const { return GrabbedNodeOf(rightHand.Get()); }

bool VR_GrabbedItemReferenceHolder::IsGrabbingAnything() const {
  // Both hands are required: a left hand holding something still gives false if the right
  // reference is missing, though GetLeftHandGrabbedObject would return its node.
  if (!leftHand || !rightHand) {
    engine::Log::Warning("Some of the hand references were not found!", this);
    return false;
  }
  return leftHand->IsGrabbing() || rightHand->IsGrabbing();
}

}  // namespace Roadmoor
