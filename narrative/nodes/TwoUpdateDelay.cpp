/*
 * Keeps its progress in the hub's onUpdate list alone: the step subscribed there tells how far the
 * delay has come.
 */
#include "narrative/nodes/TwoUpdateDelay.h"

#include "framework/updates/Hubs.h"

namespace Roadmoor {

namespace {

// Builds an equal action on each call, which is how Remove finds the entry an earlier Add made.
UpdateAction Step(TwoUpdateDelay* delay, void (TwoUpdateDelay::*step)()) { return UpdateAction(delay, step); }

}  // namespace

TwoUpdateDelay::~TwoUpdateDelay() {
  // Its node may go with its graph while a step waits.
  if (!UpdateManager::IsInstantiated()) return;
  UpdateManager::Instance()->onUpdate.Remove(Step(this, &TwoUpdateDelay::FirstStep));
  UpdateManager::Instance()->onUpdate.Remove(Step(this, &TwoUpdateDelay::SecondStep));
}

void TwoUpdateDelay::Start() {
  UpdateManager* hub = UpdateManager::Instance();
  if (!hub) return;
  // Keeps a repeated Start from queueing the first step twice.
  hub->onUpdate.Remove(Step(this, &TwoUpdateDelay::FirstStep));
  hub->onUpdate.Add(Step(this, &TwoUpdateDelay::FirstStep));
}

void TwoUpdateDelay::FirstStep() {
  UpdateManager* hub = UpdateManager::Instance();
  hub->onUpdate.Remove(Step(this, &TwoUpdateDelay::FirstStep));
  hub->onUpdate.Remove(Step(this, &TwoUpdateDelay::SecondStep));
  hub->onUpdate.Add(Step(this, &TwoUpdateDelay::SecondStep));
}

void TwoUpdateDelay::SecondStep() {
  // Unsubscribed before the action, which may therefore call Start again.
  UpdateManager::Instance()->onUpdate.Remove(Step(this, &TwoUpdateDelay::SecondStep));
  if (action_) action_();
}

}  // namespace Roadmoor
