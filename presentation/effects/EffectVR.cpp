/*
 * Plays an animation and a grain overlay in step with a relay's level. OnEnable hangs the handlers
 * on the relay, whose events then drive the rest: StartEffectVR finds the grain image, Evaluate
 * updates it with each value and FinishEffectVR hides its canvas. Start must have set
 * animationName before Evaluate can find the clip's state.
 */
#include "presentation/effects/EffectVR.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "ride/parameters/ParameterAnimator.h"
#include "vr/OXR.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor {

namespace {

// The canvas on or below the rig's UI camera, inactive ones included.
engine::Canvas* RigCanvas() {
  const VR::OXR_Rig* rig = VR::OXR_Rig::staticRig.Get();
  const engine::Camera* camera = rig ? rig->staticUICamera.Get() : nullptr;
  return camera ? camera->node().GetComponentInChildren<engine::Canvas>(true) : nullptr;
}

}  // namespace

void EffectVR::OnEnable() {
  relay_ = node().GetComponent<EffectControlRelay>();
  EffectControlRelay* relay = relay_.Get();
  if (!VR::OXR::enabled) {
    // Effect::UpdateActive skips a disabled component, so the relay's fades no longer reach its
    // Evaluate.
    if (relay) relay->SetEnabled(false);
    node().SetActive(false);
    return;
  }
  if (!relay) return;
  relay->onStartEffect.AddListener({this, &EffectVR::StartEffectVR});
  relay->onStopEffect.AddListener({this, &EffectVR::StopEffectVR});
  relay->onFinishedEffect.AddListener({this, &EffectVR::FinishEffectVR});
  if (ParameterAnimator* animator = node().GetComponent<ParameterAnimator>())
    relay->onUpdateWithValue.AddListener({animator, &ParameterAnimator::UpdateControlValue});
  // A fade step of an active relay raises this event twice, first with the shaped level and then
  // with the raw one, so the raw level is what remains applied.
  relay->onUpdateWithValue.AddListener({this, &EffectVR::Evaluate});
}

void EffectVR::OnDisable() {
  // Flat, OnEnable added no listeners. This also covers the disabling that its own
  // SetActive(false) brings about.
  if (!VR::OXR::enabled) return;
  EffectControlRelay* relay = relay_.Get();
  if (!relay) return;
  relay->onStartEffect.RemoveAllListeners();
  relay->onStopEffect.RemoveAllListeners();
  relay->onFinishedEffect.RemoveAllListeners();
  relay->onUpdateWithValue.RemoveAllListeners();
}

void EffectVR::Start() {
  engine::Animation* animation = anim.Get();
  if (!animation) {
    engine::Log::Warning("anim is not assigned. This shouldn't be the case.", this);
    return;
  }
  animation->clip = animationClip;
  // The name is the key by which Evaluate looks up the animation's state.
  animationName = animationClip ? animationClip->name : std::string();
}

void EffectVR::StartEffectVR() {
  InitializeDrunkCanvas();
  if (engine::Animation* animation = anim.Get()) animation->Play();
}

void EffectVR::InitializeDrunkCanvas() {
  engine::Canvas* canvas = RigCanvas();
  if (!canvas) return;
  // Activated before the image search, which, unlike the one in RigCanvas, does not ask for
  // inactive nodes.
  canvas->node().SetActive(true);
  grainEffectImage = canvas->node().GetComponentInChildren<engine::Image>();
  if (engine::Image* image = grainEffectImage.Get()) {
    image->color.a = 0.0f;
    grainEffectColor = image->color;
  }
}

void EffectVR::Evaluate(float value) {
  if (engine::Animation* animation = anim.Get()) {
    // The value sets the position in the clip, so 0.25 shows the pose a quarter of the way
    // through; Sample applies it at once.
    if (engine::AnimationState* state = (*animation)[animationName]) state->SetNormalizedTime(value);
    animation->Sample();
  }
  FadeGrainImage(value);
}

void EffectVR::FadeGrainImage(float value) {
  // The grain follows the value only up to 0.09: 0.05 gives alpha 0.05, while 0.5 gives 0.09.
  if (engine::Image* image = grainEffectImage.Get()) image->color.a = engine::Clamp(value, 0.0f, 0.09f);
}

void EffectVR::StopEffectVR() {
  if (engine::Animation* animation = anim.Get()) animation->Play();
}

void EffectVR::FinishEffectVR() {
  if (engine::Canvas* canvas = RigCanvas()) canvas->node().SetActive(false);
  if (engine::Animation* animation = anim.Get()) animation->Stop();
}

}  // namespace Roadmoor
