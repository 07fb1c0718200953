/*
 * Derives a boolean from which of two interactions is current and turns it into progress for the
 * inherited clip and sound pass. InitState looks both interactions up, subscribes to state changes
 * and takes the starting state; from then on OnStateChanged keeps State, the Enabled flags and
 * onToggle in line.
 */
#include "interaction/extensions/InteractableExtensionState.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace Roadmoor {

void InteractableExtensionState::InitState() {
  if (!Interactable->TryGetInteraction(_activateInteractionName, ActivateInteraction))
    engine::Log::Error(
        fmt::format("Failed to find activate interaction <i>'{0}'</i>!", _activateInteractionName), this);
  if (!Interactable->TryGetInteraction(_deactivateInteractionName, DeactivateInteraction))
    engine::Log::Error(
        fmt::format("Failed to find deactivate interaction <i>'{0}'</i>!", _deactivateInteractionName), this);
  Interactable->onStateChanged.AddListener({this, &InteractableExtensionState::OnStateChanged});
  // State has to be set before InitState returns, because Init then poses the clips from
  // GetAnimationProgress.
  Reset();
}

void InteractableExtensionState::OnDestroy() {
  if (Interactable)
    Interactable->onStateChanged.RemoveListener({this, &InteractableExtensionState::OnStateChanged});
}

bool InteractableExtensionState::ApplyStateFromInteractable() {
  const Roadmoor::Interaction* current = Interactable ? Interactable->Interaction() : nullptr;
  // The null test keeps a missing current interaction from matching an ActivateInteraction that is
  // null as well.
  if (current && current == ActivateInteraction) {
    State = true;
    return true;
  }
  if (current && current == DeactivateInteraction) {
    State = false;
    return true;
  }
  const std::string object = Interactable ? Interactable->node().name() : node().name();
  if (current) {
    engine::Log::Error(
        fmt::format("Failed to map interactable <i>'{0}'</i> with interaction <i>'{1}'</i> to either "
                    "activate interaction (<i>'{2}'</i>) or deactivate interaction (<i>'{3}'</i>)",
                    object, current->name, _activateInteractionName, _deactivateInteractionName),
        this);
  } else {
    engine::Log::Error(
        fmt::format("Failed to map interactable <i>'{0}'</i> with no interaction to either activate "
                    "interaction (<i>'{1}'</i>) or deactivate interaction (<i>'{2}'</i>)",
                    object, _activateInteractionName, _deactivateInteractionName),
        this);
  }
  return false;
}

void InteractableExtensionState::OnStateChanged() {
  // Remembered because a failed mapping leaves State alone: the flags are then written from the
  // old State and onToggle stays silent.
  const bool old = State;
  ApplyStateFromInteractable();
  if (ActivateInteraction) ActivateInteraction->Enabled = !State;
  if (DeactivateInteraction) DeactivateInteraction->Enabled = State;
  if (State != old) onToggle.Invoke();
}

float InteractableExtensionState::GetAnimationProgress() {
  if (!Interactable || !Interactable->DuringAnimation()) return State ? 1.0f : 0.0f;
  const float p = std::clamp(Interactable->AnimationProgress(), 0.0f, 1.0f);
  // At p = 0.25 this gives 0.25 while switching on and 0.75 while switching off, so the progress
  // falls from 1 to 0 as p rises.
  return State ? p : 1.0f - p;
}

}  // namespace Roadmoor
