/*
 * Counts frame time after firing an animator trigger, then asks the cutscene sequence to go on:
 * Trigger restarts the clock and puts WaitStep on the general hub, and WaitStep takes itself off
 * when the wait is over.
 */
#include "puzzles/cutscene/CutscenePuzzlePartController.h"

#include "engine/core/Time.h"
#include "framework/updates/Hubs.h"

namespace Roadmoor {

void CutscenePuzzlePartController::Trigger() {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(triggerName);
  timePassed = 0.0f;
  if (UpdateManager::IsInstantiated()) UpdateManager::Instance()->onUpdate.Add(UpdateAction(this, &CutscenePuzzlePartController::WaitStep));
}

void CutscenePuzzlePartController::WaitStep() {
  timePassed += engine::Time::deltaTime();
  if (timePassed <= waitForAnim) return;
  timePassed = 0.0f;
  // The step leaves the hub before the request, so one wait asks once.
  StopWaiting();
  if (CutscenePuzzleController* c = controller.Get()) c->NextCutscene();
}

void CutscenePuzzlePartController::StopWaiting() {
  if (UpdateManager::IsInstantiated())
    UpdateManager::Instance()->onUpdate.Remove(UpdateAction(this, &CutscenePuzzlePartController::WaitStep));
}

void CutscenePuzzlePartController::OnDestroy() { StopWaiting(); }

}  // namespace Roadmoor
