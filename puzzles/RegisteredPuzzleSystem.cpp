/*
 * Runs a puzzle's life on the frame hub: starting subscribes one step, and both solving and
 * proceeding without a solve remove it.
 */
#include "puzzles/RegisteredPuzzleSystem.h"

#include "framework/updates/Hubs.h"

namespace Roadmoor {

void RegisteredPuzzleSystem::StartPuzzleSystem() {
  StartPuzzle();
  Hook();
  onPuzzleStarted.Invoke();
}

void RegisteredPuzzleSystem::SolvePuzzleSystem() {
  _isPuzzleSolved = true;
  onPuzzleSolved.Invoke();
  Unhook();
}

void RegisteredPuzzleSystem::ProceedWithoutSolve() { Unhook(); }

void RegisteredPuzzleSystem::Hook() {
  // Without an UpdateManager the start still goes on and raises onPuzzleStarted, but no per-frame
  // step is added.
  if (!UpdateManager::IsInstantiated()) return;
  auto& hub = UpdateManager::Instance()->onUpdate;
  // A start of a puzzle already running keeps one step per frame, not two.
  const UpdateAction step(this, &RegisteredPuzzleSystem::OnUpdate);
  hub.Remove(step);
  hub.Add(step);
}

void RegisteredPuzzleSystem::Unhook() {
  if (UpdateManager::IsInstantiated())
    UpdateManager::Instance()->onUpdate.Remove(UpdateAction(this, &RegisteredPuzzleSystem::OnUpdate));
}

}  // namespace Roadmoor
