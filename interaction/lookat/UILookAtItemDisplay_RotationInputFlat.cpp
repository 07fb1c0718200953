/*
 * Both flat-screen sources answer with a zero vector as soon as a link between them and their
 * action is missing, so a caller reads "no rotation" and needs no checks of its own. They keep
 * nothing between calls.
 */
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "interaction/lookat/UILookAtItemDisplay_RotationInputNormal.h"
#include "interaction/lookat/UILookAtItemDisplay_RotationInputRestricted.h"

namespace Roadmoor {

engine::Vector3 UILookAtItemDisplay_RotationInputNormal::GetRelativeRotationInput() {
  if (!inputService) return engine::Vector3(0.0f);
  const InputSource last = inputService->LastInputType();
  if (last != InputSource::Mouse && last != InputSource::Touch) return engine::Vector3(0.0f);
  const RoadmoorPlayerActions* actions = inputService->PlayerActions();
  if (!actions || !actions->lookAtRotate) return engine::Vector3(0.0f);
  const auto& enable = actions->lookAtEnableRotation;
  // The button gates the drag only when it exists and has a binding; waiting for a button that
  // cannot be pressed would shut rotation off for good.
  if (enable && enable->HasBindings() && !enable->IsPressed()) return engine::Vector3(0.0f);
  const engine::Vector2 value = actions->lookAtRotate->Value();
  return {value.x, value.y, 0.0f};
}

engine::Vector3 UILookAtItemDisplay_RotationInputRestricted::GetRelativeRotationInput() {
  const RoadmoorPlayerActions* actions = inputService ? inputService->PlayerActions() : nullptr;
  if (!actions || !actions->navigationMove) return engine::Vector3(0.0f);
  return {actions->navigationMove->Value().x, 0.0f, 0.0f};
}

}  // namespace Roadmoor
