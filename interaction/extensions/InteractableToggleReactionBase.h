#pragma once
// InteractableToggleReactionBase: turns an on/off pair of interactions of the interactable on
// its own node into the editor-wired events onShow and onHide, each when its interaction's
// clip has ended (waitFor...Animation) or at once when it is used.
//   OnEnable    resolves the two interactions (none for an absent name) and listens
//   OnDisable   Hide() when hideWhenDisabled, then stops listening
// With toggleInteractions, Show disables the on interaction and enables the off one, Hide
// the reverse.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/BoundEvent.h"
#include "interaction/RegisteredInteractable.h"

namespace Roadmoor {

class InteractableToggleReactionBase : public engine::Component {
 public:
  // Set in the editor.
  std::string onInteraction;
  bool waitForOnAnimation = true;
  std::string offInteraction;
  bool waitForOffAnimation = true;
  bool hideWhenDisabled = true;
  bool toggleInteractions = true;
  engine::BoundEvent<> onShow;
  engine::BoundEvent<> onHide;

  // Run time.
  engine::Ref<RegisteredInteractable> interactable;
  Roadmoor::Interaction* interactionShow = nullptr;
  Roadmoor::Interaction* interactionHide = nullptr;

  void Show();
  void Hide();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  [[nodiscard]] static engine::BoundEvent<>& Trigger(Roadmoor::Interaction& interaction,
                                                     bool waitForAnimation) {
    return waitForAnimation ? interaction.onAnimationEnded : interaction.onInteracted;
  }
};

}  // namespace Roadmoor
