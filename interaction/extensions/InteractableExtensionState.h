#pragma once
// InteractableExtensionState: an on/off meaning of an interactable's "Activate" and
// "Deactivate" interactions (names set in the editor). After every accepted state change of
// the interactable, State follows its current interaction, the activate interaction is
// enabled only while off and the deactivate one only while on, and onToggle fires when State
// flipped; the enables are first set by the first state change after creation. Progress for
// the extension clips and sounds: State as 1 or 0, or, while the interactable's clip is
// tracked, its progress p (clamped) when on and 1 - p when off.
// An interaction that was not found is logged at Init and left alone afterwards.
#include <string>

#include "engine/data/BoundEvent.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/extensions/AbstractInteractableExtension.h"

namespace Roadmoor {

class InteractableExtensionState : public AbstractInteractableExtension {
 public:
  // Set in the editor.
  std::string _activateInteractionName = "Activate";
  std::string _deactivateInteractionName = "Deactivate";
  engine::BoundEvent<> onToggle;

  // Run time.
  Roadmoor::Interaction* ActivateInteraction = nullptr;
  Roadmoor::Interaction* DeactivateInteraction = nullptr;
  bool State = false;  // true after "Activate"

  [[nodiscard]] const std::string& ActivateInteractionName() const { return _activateInteractionName; }
  [[nodiscard]] const std::string& DeactivateInteractionName() const { return _deactivateInteractionName; }

  void InitState() override;
  // State from the interactable's current interaction; logs a mapping error and keeps State
  // when it is neither of the two.
  void Reset() override { ApplyStateFromInteractable(); }
  float GetAnimationProgress() override;

 protected:
  void OnDestroy() override;

 private:
  bool ApplyStateFromInteractable();
  void OnStateChanged();
};

}  // namespace Roadmoor
