/*
 * Both visibility callbacks end in ToggleState, which checks the cooldown, switches the chosen
 * kind of target, then records the time and may change its own enabled flag.
 */
#include "interaction/behaviours/ActivateOnVisible.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Roadmoor {

void ActivateOnVisible::Awake() {
  if (!GetComponent<engine::Renderer>())
    engine::Log::Error(
        "[ActivateOnVisible] " + node().name() + " has no renderer, so it never becomes visible.", this);
}

void ActivateOnVisible::ToggleState(bool targetState) {
  // With cooldown 5 and the last toggle at 12, a change at 16 is dropped, not postponed; one at 17
  // passes.
  if (repeatMode == RepeatMode::cooldown && engine::Time::time() - cdTimer < cooldown) return;
  switch (targetingMode) {
    case TargetingMode::sceneNode:
      node().SetActive(targetState);
      break;
    case TargetingMode::meshRenderer:
      for (const auto& renderer : meshRenderers)
        if (renderer) renderer->SetEnabled(targetState);
      break;
    case TargetingMode::script:
      for (const auto& script : targetScripts)
        if (script) script->SetEnabled(targetState);
      break;
  }
  cdTimer = engine::Time::time();
  if (repeatMode == RepeatMode::noRepeat) SetEnabled(targetState);
}

}  // namespace Roadmoor
