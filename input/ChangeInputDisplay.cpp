/*
 * Shows at most one of nine controls diagrams, driven by two triggers that meet in
 * OnLastInputSourceChanged: the device layer's notification and Update's own poll of the device
 * class. OnEnable caches the service, its actions, the layer and the tutorial action, and the rest
 * works from these references. The tutorial callback only raises a flag, which the next Update
 * reads and clears. Update latches the use of the controls and calls Retire once the minimum time
 * is over.
 */
#include "input/ChangeInputDisplay.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "framework/services/ServiceLocator.h"
#include "input/InputDeviceStyle.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "interaction/RegisteredActivateable.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"

namespace Roadmoor {

// Missing actions also give Unknown, so without an input service the value never changes and
// Update's poll stays quiet.
InputDeviceClass ChangeInputDisplay::CurrentDeviceClass() const {
  auto* actions = _playerActions.Get();
  return actions && actions->masterActionSet ? actions->masterActionSet->LastDeviceClass()
                                             : InputDeviceClass::Unknown;
}

InputSource ChangeInputDisplay::ServiceInputType() const {
  return _inputService ? _inputService->LastInputType() : InputSource::Unknown;
}

void ChangeInputDisplay::OnEnable() {
  using Tarnwick::Services::ServiceLocator;
  _inputService =
      ServiceLocator::IsInstantiated() ? ServiceLocator::Instance()->GetService<InputService>() : nullptr;
  _playerActions = _inputService ? _inputService->PlayerActions() : nullptr;
  if (_inputService) {
    // Kept in a field so that OnDisable unsubscribes from the very object subscribed to here, even
    // if the service is given another layer meanwhile.
    followedMiddleware = _inputService->InputMiddleware();
    if (followedMiddleware)
      followedMiddleware->OnLastInputSourceChanged += {this, &ChangeInputDisplay::OnLastInputSourceChanged};
    // Notifications tell only of later changes, so the diagram for the current source is chosen by
    // a direct call.
    OnLastInputSourceChanged(_inputService->LastInputType());
  }
  _lastDeviceClass = CurrentDeviceClass();
  _enabledTime = engine::Time::time();
  _ingameControlsUsed = false;
  retired = false;
  followedAction = extraTutorialAction ? extraTutorialAction->action() : nullptr;
  if (followedAction)
    followedAction->performed += {this, &ChangeInputDisplay::OnExtraTutorialActionPerformed};
}

void ChangeInputDisplay::OnDisable() {
  if (followedMiddleware)
    followedMiddleware->OnLastInputSourceChanged -= {this, &ChangeInputDisplay::OnLastInputSourceChanged};
  followedMiddleware = nullptr;
  if (followedAction)
    followedAction->performed -= {this, &ChangeInputDisplay::OnExtraTutorialActionPerformed};
  followedAction = nullptr;
}

// XRController and Touch go by the notified source; any other by the device layer's own last
// source, a gamepad (or none known) by its family. PlaystationDisplay_native and
// AppleTVDisplay are never shown.
void ChangeInputDisplay::OnLastInputSourceChanged(InputSource inputSource) {
  for (auto* display :
       {&MouseDisplay, &XBoxDisplay, &PlaystationDisplay, &PlaystationDisplay_native, &SwitchDisplay,
        &AppleTVDisplay, &GenericGamepadDisplay, &TouchDisplay, &OculusDisplay})
    if (*display) (*display)->SetActive(false);

  // Points at the chosen field rather than its node, so one check at the end covers both no choice
  // and a diagram that is not set.
  engine::Ref<engine::Node>* shown = nullptr;
  // A notified Gamepad while the layer's last source is Keyboard gives MouseDisplay. If the layer
  // says Touch but the notified source is neither Touch nor XRController, no branch matches and
  // all diagrams stay hidden.
  const InputSource layerSource =
      followedMiddleware ? followedMiddleware->LastInputSource : InputSource::Unknown;
  if (inputSource == InputSource::XRController) {
    shown = &OculusDisplay;
  } else if (inputSource == InputSource::Touch) {
    shown = &TouchDisplay;
  } else if (layerSource == InputSource::Keyboard || layerSource == InputSource::Mouse) {
    shown = &MouseDisplay;
  } else if (layerSource == InputSource::Unknown || layerSource == InputSource::Gamepad) {
    auto* actions = _playerActions.Get();
    const InputDeviceStyle style = actions && actions->masterActionSet
                                       ? actions->masterActionSet->LastDeviceStyle()
                                       : InputDeviceStyle::Unknown;
    switch (style) {
      case InputDeviceStyle::PlayStation2:
      case InputDeviceStyle::PlayStation3:
      case InputDeviceStyle::PlayStation4:
        shown = &PlaystationDisplay;
        break;
      case InputDeviceStyle::Xbox360:
      case InputDeviceStyle::XboxOne:
        shown = &XBoxDisplay;
        break;
      case InputDeviceStyle::NintendoSwitch:
        shown = &SwitchDisplay;
        break;
      default:
        shown = &GenericGamepadDisplay;
        break;
    }
  }
  if (shown && *shown) (*shown)->SetActive(true);
}

void ChangeInputDisplay::Update() {
  if (const InputDeviceClass current = CurrentDeviceClass(); current != _lastDeviceClass) {
    OnLastInputSourceChanged(ServiceInputType());
    _lastDeviceClass = current;
  }
  if (_autoDisableOnIngameControlsUsed) {
    if (const auto* actions = _playerActions.Get();
        (actions && ((actions->cameraLook && actions->cameraLook->WasPressed()) ||
                     (actions->interaction && actions->interaction->WasPressed()))) ||
        WasExtraTurialActionPressed)
      _ingameControlsUsed = true;
    // The use is latched, so an early press still counts: enabled at 10 s with a minimum of 5, a
    // press at 12 retires the display in the first Update at 15 or later.
    if (_ingameControlsUsed && !retired && engine::Time::time() - _enabledTime >= _autoDisableMinDisplayTime)
      Retire();
  }
  // Cleared even with auto-disable off, so a tutorial press counts for one Update only.
  WasExtraTurialActionPressed = false;
}

// Once per enable, so a graph listening for the event hears it once.
void ChangeInputDisplay::Retire() {
  // Set before the early return below, so a display without an event name also stops Update from
  // coming back here each frame.
  retired = true;
  if (_autoDisableActivatable) _autoDisableActivatable->SetActiveState(false);
  if (_autoDisableNarrativeEvent.empty()) return;
  if (NarrativeSystemManager* hub = RideRoot::NarrativeHub())
    hub->eventSystem.SendEvent(_autoDisableNarrativeEvent);
}

}  // namespace Roadmoor
