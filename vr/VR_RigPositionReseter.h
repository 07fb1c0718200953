#pragma once
// VR_RigPositionReseter: recentres the view (the rig's offset node, the current camera's
// offset parent and the headset's tracking origin) after every completed scene-set load,
// under a short fade it holds the screen fader with. A held button with a growing vibration
// can recentre too once AssignInputEvents is called. A reseter switched off or destroyed
// while it holds the fader lets go of it, so the view never stays covered for good.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"
#include "engine/input/actions/InputAction.h"
#include "engine/input/actions/InputActionReference.h"
#include "engine/xr/InputDevices.h"

namespace Tarnwick::Services {
class SceneManagementService;
}

namespace Roadmoor {

class VR_RigPositionReseter : public engine::Component {
 public:
  static constexpr float VIBRATION_DURATION = 0.05f;

  engine::Ref<engine::Node> rigOffsetTransform;
  bool shouldFade = true;
  float fadeLenght = 0.1f;
  bool shouldHoldButton = false;
  float buttonHoldLength = 3.0f;
  bool shouldControllerVibrate = true;
  float vibrationIntensity = 1.0f;
  std::shared_ptr<engine::xr::InputDevice> leftController;
  std::shared_ptr<engine::xr::InputDevice> rightController;
  bool isReseting = false;
  bool isInitialized = false;
  std::shared_ptr<engine::actions::InputActionReference> inputActionLeft;
  std::shared_ptr<engine::actions::InputActionReference> inputActionRight;

  void Init(Tarnwick::Services::SceneManagementService& sceneManagementService);
  void AssignInputEvents();
  void StartRigReset(bool isLeftHand);
  void ResetRig();
  void CancelRigReset();
  void AdjustRigPositionAndRotation();
  void ResetPlayerCamera();
  void VibrateController(float chargeTimer, bool isLeft);
  void TryAssignVRControllers();
  static void TryAssignController(std::shared_ptr<engine::xr::InputDevice>& device,
                                  engine::xr::InputDeviceCharacteristics characteristics);

  static void Describe(engine::TypeBuilder<VR_RigPositionReseter>& t) {
    t.Field("rigOffsetTransform", &VR_RigPositionReseter::rigOffsetTransform)
        .Field("shouldFade", &VR_RigPositionReseter::shouldFade, true)
        .Field("fadeLenght", &VR_RigPositionReseter::fadeLenght, 0.1f)
        .Field("shouldHoldButton", &VR_RigPositionReseter::shouldHoldButton, false)
        .Field("buttonHoldLength", &VR_RigPositionReseter::buttonHoldLength, 3.0f)
        .Field("shouldControllerVibrate", &VR_RigPositionReseter::shouldControllerVibrate, true)
        .Field("vibrationIntensity", &VR_RigPositionReseter::vibrationIntensity, 1.0f)
        .Field("inputActionLeft", &VR_RigPositionReseter::inputActionLeft)
        .Field("inputActionRight", &VR_RigPositionReseter::inputActionRight);
  }

 protected:
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  using Context = engine::actions::InputAction::CallbackContext;
  void OnLeftStarted(const Context&) { StartRigReset(true); }
  void OnRightStarted(const Context&) { StartRigReset(false); }
  void OnCanceled(const Context&) { CancelRigReset(); }
  engine::Routine Charge(bool isLeft);
  engine::Routine FadeAndReset();
  void ReleaseFader();
  void Unsubscribe();

  engine::Ref<Tarnwick::Services::SceneManagementService> sceneService_;
  std::shared_ptr<engine::actions::InputAction> left_;
  std::shared_ptr<engine::actions::InputAction> right_;
  bool holdsFader_ = false;
};

}  // namespace Roadmoor
