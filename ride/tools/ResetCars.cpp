/*
 * Awake fills four lists that run parallel to splineControllers, and Reset reads them back by the
 * same index. Jitter is added only after the position is recorded, so each reset starts from the
 * unjittered value and repeated resets do not drift.
 */
#include "ride/tools/ResetCars.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"

namespace Roadmoor {

float ResetCars::Jitter() const { return engine::Random::Shared().Range(0.0f, startPositionMaxJitter); }

void ResetCars::Awake() {
  if (listMode == ListMode::getFromChildren) {
    splineControllers.clear();
    for (auto* follower : node().GetComponentsInChildren<engine::splines::SplineFollower>(true))
      splineControllers.emplace_back(follower);
  }
  for (const auto& ref : splineControllers) {
    engine::splines::SplineFollower* follower = ref.Get();
    // A missing follower still adds an entry to every list (0, false, no activation), which keeps
    // the later indexes aligned.
    startPositions.push_back(follower ? follower->Position() : 0.0f);
    startState.push_back(follower && follower->enabled());
    ActivateOnVisible* activation = follower ? follower->node().GetComponentInChildren<ActivateOnVisible>(true) : nullptr;
    activationScripts.emplace_back(activation);
    activationScriptsStartState.push_back(activation && activation->enabled());
    if (follower) follower->SetPosition(follower->Position() + Jitter());
  }
}

void ResetCars::Reset() {
  // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0 and an
  // empty list skips the loop.
  for (std::size_t i = splineControllers.size(); i-- > 0;) {
    engine::splines::SplineFollower* follower = splineControllers[i].Get();
    // Followers added to the list after Awake have no record and are left alone.
    if (!follower || i >= startPositions.size()) continue;
    follower->SetPosition(startPositions[i] + Jitter());
    follower->SetEnabled(startState[i]);
    if (ActivateOnVisible* activation = activationScripts[i].Get())
      activation->SetEnabled(activationScriptsStartState[i]);
  }
}

void ResetCars::Describe(engine::TypeBuilder<ResetCars>& t) {
  t.Field("listMode", &ResetCars::listMode, ListMode::manual)
      .Field("splineControllers", &ResetCars::splineControllers)
      .Field("startPositionMaxJitter", &ResetCars::startPositionMaxJitter, 0.1f)
      .Method("Reset", &ResetCars::Reset);
}

}  // namespace Roadmoor
