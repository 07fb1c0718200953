#pragma once
// ChangeInputDisplay: shows the controls diagram that matches the device the player uses,
// again whenever the device layer reports another source or the kind of device changes, and
// can retire once the player has used the in-game controls: after its minimum display time
// it switches its activatable off and sends its narrative event, once per enable.
//   OnEnable   looks up the input service, follows the device layer's source notifications
//              and the extra tutorial action; the retirement counts from here
//   Update     frame step 4: device-class changes, the controls used, the retirement
//   OnDisable  stops following both
// Missing diagrams, activatable, tutorial action or input service are passed over.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/actions/InputActionReference.h"
#include "input/InputDeviceClass.h"
#include "input/InputSource.h"

namespace Roadmoor {

class InputMiddleware;
class InputService;
class RegisteredActivateable;
class RoadmoorPlayerActions;

class ChangeInputDisplay : public engine::Component {
 public:
  // Hides every diagram, then shows the one for the source (see the source file's table).
  void OnLastInputSourceChanged(InputSource inputSource);

  // Set in the editor.
  std::shared_ptr<engine::actions::InputActionReference> extraTutorialAction;
  engine::Ref<engine::Node> MouseDisplay;
  engine::Ref<engine::Node> XBoxDisplay;
  engine::Ref<engine::Node> PlaystationDisplay;
  engine::Ref<engine::Node> PlaystationDisplay_native;
  engine::Ref<engine::Node> SwitchDisplay;
  engine::Ref<engine::Node> AppleTVDisplay;
  engine::Ref<engine::Node> GenericGamepadDisplay;
  engine::Ref<engine::Node> TouchDisplay;
  engine::Ref<engine::Node> OculusDisplay;
  bool _autoDisableOnIngameControlsUsed = false;
  float _autoDisableMinDisplayTime = 0.0f;
  engine::Ref<RegisteredActivateable> _autoDisableActivatable;
  std::string _autoDisableNarrativeEvent;

  // Run time.
  bool WasExtraTurialActionPressed = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnExtraTutorialActionPerformed(const engine::actions::InputAction::CallbackContext&) {
    WasExtraTurialActionPressed = true;
  }
  [[nodiscard]] InputDeviceClass CurrentDeviceClass() const;
  [[nodiscard]] InputSource ServiceInputType() const;
  void Retire();

  engine::Ref<InputService> _inputService;
  engine::Ref<RoadmoorPlayerActions> _playerActions;
  engine::Ref<InputMiddleware> followedMiddleware;
  std::shared_ptr<engine::actions::InputAction> followedAction;
  InputDeviceClass _lastDeviceClass = InputDeviceClass::Unknown;
  float _enabledTime = 0.0f;
  bool _ingameControlsUsed = false;
  bool retired = false;
};

}  // namespace Roadmoor
