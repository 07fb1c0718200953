/*
 * Runs the hand's fade as a routine and writes the alpha and rim values to the mesh's material.
 * FadeVisible records the wanted state, StartInterpolation replaces any running routine, and Fade
 * moves from the present alpha to the target through SetAlpha.
 */
#include "vr/OXR_GhostHand.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "framework/logging/CompositeFormat.h"

namespace Roadmoor::VR {
namespace {
constexpr const char* ALPHA = "_Alpha";
constexpr const char* ALPHA_TO_RIM = "_AlphaToRim";
}  // namespace

void OXR_GhostHand::FadeVisible(bool visible, float fadeDuration) {
  // Set first, because StartInterpolation takes its target from it.
  isVisible = visible;
  StartInterpolation(fadeDuration);
}

void OXR_GhostHand::SetGhost(float t) {
  ghostValue = t;
  if (engine::Material* material = meshRenderer ? meshRenderer->material() : nullptr) material->SetFloat(ALPHA_TO_RIM, t);
}

void OXR_GhostHand::OnApplicationFocus(bool hasFocus) {
  if (meshRenderer) meshRenderer->node().SetActive(hasFocus);
}

float OXR_GhostHand::alpha() const {
  const engine::Material* material = meshRenderer ? meshRenderer->drawnMaterial(0) : nullptr;
  return material ? material->GetFloat(ALPHA) : alpha_;
}

void OXR_GhostHand::SetAlpha(float alpha) {
  alpha_ = alpha;
  if (engine::Material* material = meshRenderer ? meshRenderer->material() : nullptr) material->SetFloat(ALPHA, alpha);
}

void OXR_GhostHand::StartInterpolation(float fadeDuration) {
  // Two fades running together would both write the alpha each frame.
  if (fade_.IsRunning()) StopRoutine(fade_);
  fade_ = {};
  if (!node().activeInHierarchy()) return;
  const float target = isVisible ? 1.0f : 0.0f;
  engine::Log::Info(Tarnwick::FormatComposite("[GhostHand] Start Fade to {0} in {1} seconds", target, fadeDuration));
  fade_ = StartRoutine(Fade(target, fadeDuration));
}

engine::Routine OXR_GhostHand::Fade(float target, float duration) {
  co_await engine::NextFrame();
  // Read after the wait, so a fade that replaces another carries on from where that one stopped.
  const float start = alpha();
  float elapsed = engine::Time::deltaTime();
  while (elapsed < duration) {
    // From 0.4 to 1 over 0.5 s, 0.1 s in: 0.4 + 0.6 * 0.2 = 0.52.
    SetAlpha(start + (target - start) * (elapsed / duration));
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
  // Lands exactly on the target; a duration of 0 skips the loop and makes this the only step.
  SetAlpha(target);
  engine::Log::Info(Tarnwick::FormatComposite("[GhostHand] Fading to {0} complete!", target));
}

}  // namespace Roadmoor::VR
