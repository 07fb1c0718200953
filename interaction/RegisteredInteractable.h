#pragma once
// RegisteredInteractable: a scene object the player can use, registered under its
// scene-node name, with its named interactions in configured order (the window's "Open"
// and "Close"). Its state is its current interaction; a ride's progress record saves the
// state, the enabled interactions and both flags, and restores them (SetStateFromSavegame).
// Using interactions, their animation clips and sounds come with the interactables.
#include <string>
#include <string_view>
#include <vector>

#include "interaction/RegisteredAssetBase.h"

namespace Roadmoor {

// One named use of an interactable, set in the editor; its name is the second half of the
// narrative event the use sends.
struct Interaction {
  std::string name;
  // The configured enable flag.
  bool _enabled = true;
  // The run-time enable flag, from _enabled at creation.
  bool Enabled = true;
};

class RegisteredInteractable : public RegisteredAssetBase<RegisteredInteractable> {
 public:
  // Set in the editor.
  std::vector<Interaction> _interactions;
  bool _localIsInteractable = true;

  // Run time.
  bool wasAddedToInventory = false;

  [[nodiscard]] const std::vector<Interaction>& interactions() const { return _interactions; }
  // Whether an interaction has exactly this name (case-sensitive).
  [[nodiscard]] bool HasInteraction(std::string_view name) const;
  // The current interaction (the state); null before the first state is set.
  [[nodiscard]] const Interaction* CurrentInteraction() const { return _currentInteraction; }
  // The current interaction's clip progress; 1 while no clip runs.
  [[nodiscard]] float AnimationProgress() const { return 1.0f; }
  // The interactions whose Enabled is enabledState, in configured order.
  [[nodiscard]] std::vector<const Interaction*> FilterInteractions(bool enabledState) const;
  // Enables exactly the named interactions (an unknown name is logged); a picked-up object
  // is switched off again and false returned; else the named interaction becomes the state.
  bool SetStateFromSavegame(std::string_view interactionName, float progress,
                            const std::vector<std::string>& enabledInteractions);

 protected:
  void Awake() override;

 private:
  const Interaction* _currentInteraction = nullptr;
};

}  // namespace Roadmoor
