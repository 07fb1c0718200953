/*
 * Lifts the locked box out of its parent for VR, blends it towards a target pose and puts it back
 * afterwards. OnStartEffect records the poses and sets lifted_, which OnUpdateWithValue and
 * OnFinishedEffect test before they move anything. Outside VR lifted_ stays false, so the box
 * keeps its place.
 */
#include "puzzles/lockedbox/LockedBoxPuzzleEffect.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "vr/OXR.h"
#include "vr/OXRBlackBackgroundBox.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor {

namespace {

VR::OXRBlackBackgroundBox* Backdrop() {
  const VR::OXR_Rig* rig = VR::OXR_Rig::staticRig.Get();
  return rig ? rig->blackBackgroundBox.Get() : nullptr;
}

}  // namespace

void LockedBoxPuzzleEffect::OnStartEffect() {
  if (!VR::OXR::enabled) return;
  const Effect* e = effect.Get();
  if (VR::OXRBlackBackgroundBox* box = Backdrop()) {
    for (const auto& visible : visibleSceneNodes)
      if (engine::Node* n = visible.Get()) box->AddObject(*n);
    box->Show(e ? e->fadeInDuration : VR::OXRBlackBackgroundBox::DefaultFadeDuration);
  }
  engine::Node* box = puzzleTransform.Get();
  const engine::Node* target = targetPuzzleTransform.Get();
  if (!box || !target) return;
  // The local pose has to be read before the box is detached, because detaching rewrites it. Scale
  // is read twice: under a parent of scale 2, a local 1 becomes 2 once detached, and the blend
  // needs that second value.
  originalParentTransform = box->parent();
  startLocalPosition = box->localPosition();
  startLocalRotation = box->localRotation();
  startScale = box->localScale();
  box->SetParent(nullptr, true);
  parentedStartScale = box->localScale();
  targetPosition = target->position();
  targetRotation = target->rotation();
  targetScale = target->localScale();
  lifted_ = true;
}

void LockedBoxPuzzleEffect::OnUpdateWithValue(float t) {
  engine::Node* box = puzzleTransform.Get();
  if (!lifted_ || !box) return;
  const float clamped = std::clamp(t, 0.0f, 1.0f);
  const engine::Node* parent = originalParentTransform.Get();
  // The start pose is worked out from the parent on each update, so it follows a parent that
  // moves, while the target stays as recorded at the start.
  const engine::Vector3 start = parent ? parent->TransformPoint(startLocalPosition) : startLocalPosition;
  const engine::Quaternion startRotation = parent ? parent->rotation() * startLocalRotation : startLocalRotation;
  box->SetPosition(glm::mix(start, targetPosition, clamped));
  box->SetRotation(glm::slerp(startRotation, targetRotation, clamped));
  box->SetLocalScale(glm::mix(parentedStartScale, targetScale, clamped));
}

// Stopping only hides the backdrop; the box stays detached until OnFinishedEffect.
void LockedBoxPuzzleEffect::OnStopEffect() {
  if (!VR::OXR::enabled) return;
  const Effect* e = effect.Get();
  if (VR::OXRBlackBackgroundBox* box = Backdrop())
    box->Hide(e ? e->adjustedFadeOutDuration() : VR::OXRBlackBackgroundBox::DefaultFadeDuration);
}

void LockedBoxPuzzleEffect::OnFinishedEffect() {
  if (lifted_) {
    lifted_ = false;
    if (engine::Node* box = puzzleTransform.Get()) {
      // The box rejoins its parent before the saved values are set, since they are relative to
      // that parent. They restore the original pose exactly, wherever the blend ended.
      box->SetParent(originalParentTransform.Get(), false);
      box->SetLocalPosition(startLocalPosition);
      box->SetLocalRotation(startLocalRotation);
      box->SetLocalScale(startScale);
    }
  }
  if (Effect* e = effect.Get()) {
    EffectModule* module = this;
    e->onUpdateWithValue.RemoveListener({module, &EffectModule::OnUpdateWithValue});
  }
}

}  // namespace Roadmoor
