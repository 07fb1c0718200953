#pragma once
// VR_LookDirectionFollower: gaze guidance, the arrow at the edge of the view that points
// towards what the player should look at (staticInstance from its creation until it is
// destroyed). While active its canvas follows the head and each frame tells whether the
// target is in the middle of the view: then the arrow hides and a look-at event calls
// onPlayerLookAt once; looking away shows the arrow again. Every ride quit hides it.
//   ActivateIndicator(interactable, onPlayerLook, object, interaction)  only with an arrow
//       and where one is required (IsIndicatorRequired); "RearViewMirror" is a look-at event;
//       onPlayerLook becomes the only listener of onPlayerLookAt; the interactable's state
//       change hides the arrow; "Hint" shows it after hintDelay seconds (a second one
//       restarts the wait), "Guess" shows nothing and hides on the interactable's click,
//       "ScarecrowPhoto" hides again after scarecrowPhotoIndicatorDuration seconds.
//   DeactivateIndicator()  stops the delays, clears both flags, hides the arrow, forgets the
//       target and stops listening to the remembered interactable.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"

namespace Roadmoor {

class RegisteredInteractable;
class VR_LookAtEventIndicator;

class VR_LookDirectionFollower : public engine::Component {
 public:
  static inline engine::Ref<VR_LookDirectionFollower> staticInstance;

  bool isActive = false;
  bool isLookAtEvent = false;
  engine::Ref<engine::Node> cameraTarget;
  engine::Ref<engine::Node> cameraTransf;
  engine::Ref<engine::Node> offsetTransf;
  engine::Ref<engine::Camera> mainCamera;
  float cameraFollowSpeed = 7.0f;
  float hintDelay = 60.0f;                       // seconds
  float scarecrowPhotoIndicatorDuration = 5.0f;  // seconds
  // A look counts while the target lies strictly inside this viewport range on both axes.
  float bottomRightRange = 0.4f;
  float topLeftRange = 0.6f;
  engine::Ref<VR_LookAtEventIndicator> indicator;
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
  // The target lies strictly inside (bottomRightRange, topLeftRange) of the camera's
  // viewport on both axes, whatever its depth; false without a camera or a target.
  [[nodiscard]] bool IsLookingAtTarget() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine ActivateAfter(float delay, engine::Node* target);
  engine::Routine DeactivateAfter(float delay);
  void OnInteractableChanged() { DeactivateIndicator(); }
  void Clear();
  // GameManager empties OnQuitRide before it calls it: hide, then listen for the next quit.
  void OnQuitRide();

  engine::Ref<engine::Node> target_;
  engine::Ref<RegisteredInteractable> listenedGuess_;
  engine::RoutineHandle delay_;  // the one pending delay: a hint's wait or a delayed hide
  bool listensToQuit_ = false;
};

}  // namespace Roadmoor
