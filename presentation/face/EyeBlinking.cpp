/*
 * Animates blinks as a three-state cycle, None to Closing to Opening and back, stepped by a late
 * callback of the update hub. One timer, timerBlinking, climbs while closing and falls while
 * opening, and its share of blinkingDuration is the weight given to both lid shapes. The cycle
 * waits for Start and keeps its state across disabling.
 */
#include "presentation/face/EyeBlinking.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/updates/Hubs.h"
#include "presentation/face/FaceBlendShapes.h"

namespace Roadmoor {

void EyeBlinking::Start() {
  shapesValid_ = CheckFaceBlendShapes(*this, skinnedMeshRendererBlendShapes.Get(),
                                      {blendShapeEyeBlinkLeftIdx, blendShapeEyeBlinkRightIdx});
  // Set even when the shape check fails: the cycle still runs then, but no weight is written.
  started_ = true;
}

void EyeBlinking::OnEnable() {
  if (UpdateManager* hub = UpdateManager::Instance()) hub->onAfterUpdate.Add({this, &EyeBlinking::OnAfterUpdate});
}

void EyeBlinking::OnDisable() {
  if (UpdateManager::IsInstantiated())
    UpdateManager::Instance()->onAfterUpdate.Remove({this, &EyeBlinking::OnAfterUpdate});
}

void EyeBlinking::OnAfterUpdate() {
  if (!started_) return;
  const float dt = engine::Time::deltaTime();
  switch (blinkingStatus) {
    case BlinkingStatus::None:
      timerPause -= dt;
      if (timerPause < 0.0f) {
        timerBlinking = 0.0f;
        blinkingStatus = BlinkingStatus::Closing;
        // Drawn as the blink starts but counted down only in None, so the blink's own length does
        // not eat into the pause.
        timerPause = engine::Random::Shared().Range(blinkingPauseMin, blinkingPauseMax);
      }
      // No weight is written during a pause; the last opening step has already put both lids at 0.
      return;
    case BlinkingStatus::Closing:
      timerBlinking += dt;
      if (timerBlinking > blinkingDuration) {
        timerBlinking = blinkingDuration;
        blinkingStatus = BlinkingStatus::Opening;
      }
      break;
    case BlinkingStatus::Opening:
      timerBlinking -= dt;
      if (timerBlinking < 0.0f) {
        timerBlinking = 0.0f;
        blinkingStatus = BlinkingStatus::None;
      }
      break;
  }
  engine::SkinnedMeshRenderer* mesh = skinnedMeshRendererBlendShapes.Get();
  // A duration of 0 or less has no lid position to show.
  if (!shapesValid_ || !mesh || blinkingDuration <= 0.0f) return;
  // With a duration of 0.1, a timer at 0.04 gives 40, whether the lids are closing or opening.
  const float weight = timerBlinking / blinkingDuration * 100.0f;
  mesh->SetBlendShapeWeight(blendShapeEyeBlinkLeftIdx, weight);
  mesh->SetBlendShapeWeight(blendShapeEyeBlinkRightIdx, weight);
}

void EyeBlinking::Describe(engine::TypeBuilder<EyeBlinking>& t) {
  t.Field("skinnedMeshRendererBlendShapes", &EyeBlinking::skinnedMeshRendererBlendShapes)
      .Field("blendShapeEyeBlinkLeftIdx", &EyeBlinking::blendShapeEyeBlinkLeftIdx, 8)
      .Field("blendShapeEyeBlinkRightIdx", &EyeBlinking::blendShapeEyeBlinkRightIdx, 9)
      .Field("blinkingDuration", &EyeBlinking::blinkingDuration, 0.1f)
      .Field("blinkingPauseMin", &EyeBlinking::blinkingPauseMin, 4.0f)
      .Field("blinkingPauseMax", &EyeBlinking::blinkingPauseMax, 6.0f);
}

}  // namespace Roadmoor
