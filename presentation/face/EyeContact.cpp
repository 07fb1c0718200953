/*
 * Alternates between holding eye contact with a target and pausing, on a late callback of the
 * update hub. Each step takes the target's direction in the left eye's space and tests it against
 * a threshold, by default tighter to begin contact than to end it, so that a target near the edge
 * does not flip the state. While contact holds, ApplyLook turns the direction into look-shape
 * weights; during a pause this code writes none.
 */
#include "presentation/face/EyeContact.h"

#include <cmath>

#include "engine/core/Time.h"
#include "framework/updates/Hubs.h"
#include "presentation/face/FaceBlendShapes.h"

namespace Roadmoor {

void EyeContact::StartEyeContact() {
  timerEyeContact = 0.0f;
  eyeContact = true;
}

void EyeContact::StopEyeContact() {
  timerEyePause = 0.0f;
  eyeContact = false;
}

void EyeContact::AddTargetLookAt(engine::Node* transTarget) { targetLookAt = transTarget; }

void EyeContact::RemoveTargetLookAt(engine::Node* /*transTarget*/) { targetLookAt = nullptr; }

void EyeContact::OnValidate() {
  // ApplyLook reads only these scaled gains, so a changed factor has no effect until this runs;
  // 1.2 becomes 120.
  blendWeightFactorX100 = blendWeightFactorX * 100.0f;
  blendWeightFactorY100 = blendWeightFactorY * 100.0f;
}

void EyeContact::Start() {
  OnValidate();
  shapesValid_ = CheckFaceBlendShapes(*this, skinnedMeshRendererBlendShapes.Get(),
                                      {blendShapeEyeLookLeftIdx, blendShapeEyeLookRightIdx,
                                       blendShapeEyeLookUpIdx, blendShapeEyeLookDownIdx});
  started_ = true;
}

void EyeContact::OnEnable() {
  if (UpdateManager* hub = UpdateManager::Instance()) hub->onAfterUpdate.Add({this, &EyeContact::OnAfterUpdate});
}

void EyeContact::OnDisable() {
  if (UpdateManager::IsInstantiated())
    UpdateManager::Instance()->onAfterUpdate.Remove({this, &EyeContact::OnAfterUpdate});
}

void EyeContact::OnAfterUpdate() {
  // The hub may call before this component's first frame.
  if (!started_) return;
  const engine::Node* target = targetLookAt.Get();
  const engine::Node* eye = eyeLeft.Get();
  // Without an active target or an eye, both timers stand still and the contact state is kept.
  if (!target || !target->activeInHierarchy() || !eye) return;
  const engine::Vector3 local = eye->InverseTransformPoint(target->position());
  const float length = glm::length(local);
  // A target exactly at the eye has no direction; the zero vector avoids a division by zero and
  // counts as centred.
  const engine::Vector3 d = length > 0.0f ? local / length : engine::Vector3(0.0f);
  const float a = std::abs(d.x);
  const float b = std::abs(d.y);
  const float dt = engine::Time::deltaTime();
  if (eyeContact) {
    timerEyeContact += dt;
    // The maximum ends contact wherever the target is; between minimum and maximum the direction
    // decides. At thresholds of 0.5, offsets of 0.3 and 0.3 sum to 1.2 and end it, though neither
    // exceeds 0.5 alone.
    if (timerEyeContact > eyeContactDurationMax ||
        (timerEyeContact > eyeContactDurationMin &&
         a / eyeLookThresholdStop.x + b / eyeLookThresholdStop.y > 1.0f))
      StopEyeContact();
    // Also runs on the step that has just ended contact, which is the last write until the next
    // contact.
    ApplyLook(d);
    return;
  }
  timerEyePause += dt;
  // At thresholds of 0.4, offsets of 0.1 and 0.2 sum to 0.75, so contact starts once the pause is
  // long enough; weights follow from the next step.
  if (timerEyePause > eyeContactPauseMin && a / eyeLookThresholdStart.x + b / eyeLookThresholdStart.y < 1.0f)
    StartEyeContact();
}

void EyeContact::ApplyLook(const engine::Vector3& direction) {
  engine::SkinnedMeshRenderer* mesh = skinnedMeshRendererBlendShapes.Get();
  if (!shapesValid_ || !mesh) return;
  // An x of 0.25 with no offset and a gain of 120 gives 30 on the right shape; a negative result
  // is negated for the left one.
  const float h = (direction.x + blendWeightOffsetX) * blendWeightFactorX100;
  if (h > 0.0f) mesh->SetBlendShapeWeight(blendShapeEyeLookRightIdx, h);
  else mesh->SetBlendShapeWeight(blendShapeEyeLookLeftIdx, -h);
  const float v = (direction.y + blendWeightOffsetY) * blendWeightFactorY100;
  if (v > 0.0f) mesh->SetBlendShapeWeight(blendShapeEyeLookUpIdx, v);
  else mesh->SetBlendShapeWeight(blendShapeEyeLookDownIdx, -v);
}

void EyeContact::Describe(engine::TypeBuilder<EyeContact>& t) {
  t.Field("targetLookAt", &EyeContact::targetLookAt)
      .Field("eyeLeft", &EyeContact::eyeLeft)
      .Field("skinnedMeshRendererBlendShapes", &EyeContact::skinnedMeshRendererBlendShapes)
      .Field("blendShapeEyeLookLeftIdx", &EyeContact::blendShapeEyeLookLeftIdx, 51)
      .Field("blendShapeEyeLookRightIdx", &EyeContact::blendShapeEyeLookRightIdx, 52)
      .Field("blendShapeEyeLookUpIdx", &EyeContact::blendShapeEyeLookUpIdx, 53)
      .Field("blendShapeEyeLookDownIdx", &EyeContact::blendShapeEyeLookDownIdx, 54)
      .Field("eyeLookThresholdStart", &EyeContact::eyeLookThresholdStart, engine::Vector2(0.4f, 0.4f))
      .Field("eyeLookThresholdStop", &EyeContact::eyeLookThresholdStop, engine::Vector2(0.5f, 0.5f))
      .Field("eyeContactDurationMin", &EyeContact::eyeContactDurationMin, 0.5f)
      .Field("eyeContactDurationMax", &EyeContact::eyeContactDurationMax, 3.0f)
      .Field("eyeContactPauseMin", &EyeContact::eyeContactPauseMin, 1.0f)
      .Field("blendWeightFactorX", &EyeContact::blendWeightFactorX, 1.2f)
      .Field("blendWeightFactorY", &EyeContact::blendWeightFactorY, 1.2f)
      .Field("blendWeightOffsetX", &EyeContact::blendWeightOffsetX, 0.0f)
      .Field("blendWeightOffsetY", &EyeContact::blendWeightOffsetY, 0.0f);
}

}  // namespace Roadmoor
