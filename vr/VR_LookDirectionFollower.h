#pragma once
// VR_LookDirectionFollower: gaze guidance, the arrow at the edge of the view that points
// towards what the player should look at (staticInstance from its creation until it is
// destroyed). Only what the graph's nodes call on exists yet: showing the arrow for a target
// or an interactable, hiding it (at once or after a delay), the two viewport ranges of a
// look and the look callback. The arrow's following and the per-frame look detection that
// calls onPlayerLookAt come with the guidance's own work.
//   ActivateIndicator(interactable, onPlayerLook, object, interaction)  only where an arrow
//       is required (IsIndicatorRequired); "RearViewMirror" is a look-at event; onPlayerLook
//       becomes the only listener of onPlayerLookAt; the interactable's state change hides
//       the arrow; "Hint" shows it after hintDelay seconds (a second one restarts the wait),
//       "Guess" shows nothing and hides on the interactable's click, "ScarecrowPhoto" hides
//       again after scarecrowPhotoIndicatorDuration seconds.
//   DeactivateIndicator()  stops the delays, clears both flags, forgets the target and stops
//       listening to the remembered interactable.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Roadmoor {

class RegisteredInteractable;

class VR_LookDirectionFollower : public engine::Component {
 public:
  static inline engine::Ref<VR_LookDirectionFollower> staticInstance;

  bool isActive = false;
  bool isLookAtEvent = false;
  float hintDelay = 60.0f;                       // seconds
  float scarecrowPhotoIndicatorDuration = 5.0f;  // seconds
  // A look counts while the target lies strictly inside this viewport range on both axes.
  float bottomRightRange = 0.4f;
  float topLeftRange = 0.6f;
  engine::Event<> onPlayerLookAt;
  engine::Ref<RegisteredInteractable> interactable;

  // The node the arrow points towards; none while no arrow is shown.
  [[nodiscard]] engine::Node* Target() const { return target_.Get(); }

  [[nodiscard]] static bool IsIndicatorRequired(std::string_view objectName, std::string_view eventName);

  void ActivateIndicator(RegisteredInteractable& interactable, engine::Delegate<void()> onPlayerLook,
                         std::string_view interactionObjectName, std::string_view interactionName);
  void ActivateIndicator(engine::Node* target, bool isLookAtEvent);
  void ActivateIndicator(engine::Node* target);
  void DeactivateIndicator();
  void DeactivateIndicator(float delay);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine ActivateAfter(float delay, engine::Node* target);
  engine::Routine DeactivateAfter(float delay);
  void OnInteractableChanged() { DeactivateIndicator(); }
  void Clear();

  engine::Ref<engine::Node> target_;
  engine::Ref<RegisteredInteractable> listenedGuess_;
  engine::RoutineHandle delay_;  // the one pending delay: a hint's wait or a delayed hide
};

}  // namespace Roadmoor
