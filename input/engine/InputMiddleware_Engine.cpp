/*
 * Follows the engine's devices and action callbacks to know which device and which kind of input
 * were used last, and switches the UI input modules to match. Device changes keep a metadata row
 * per attached device; a trigger from the map of an added set looks up its device's row, passes
 * the noise filters, and then updates the last device, the modules and the last source, in that
 * order. Init starts following devices and Deinit stops it, while the map listeners stay until the
 * set is removed or the object destroyed.
 */
#include "input/engine/InputMiddleware_Engine.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/World.h"
#include "engine/input/ScriptedDevice.h"
#include "engine/input/actions/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "framework/logging/Dbg.h"
#include "input/NotSupportedException.h"
#include "input/engine/PlayerActionTwoAxis_Engine.h"
#include "input/engine/PlayerAction_Engine.h"

namespace Roadmoor {
namespace {

using Tarnwick::Dbg;
using ChangeListener = engine::Event<const engine::InputDevice&, engine::DeviceChange>::Listener;
using TriggerListener = engine::actions::InputAction::Callback::Listener;

// One row of the device table: the layouts it matches and what it makes of the device. An
// XR row takes the class override (else XRController) and, where it names a style, the
// style override (else that style).
struct Row {
  std::array<std::string_view, 3> patterns;
  InputDeviceClass deviceClass;
  InputDeviceStyle deviceStyle;
  bool xr, xrStyle, isNoisy, requiresXrInputModule;
};

using C = InputDeviceClass;
using S = InputDeviceStyle;
// BuildRow takes the first row that matches, so the named pads stand above the Gamepad row, and
// the Oculus and Vive rows above the general XR row of their kind. A general row moved up would
// hide the style of any device it also matches.
constexpr Row kRows[] = {
    {{"<Keyboard>"}, C::Keyboard, S::Unknown, false, false, false, false},
    {{"<Mouse>", "<VirtualMouse>"}, C::Mouse, S::Unknown, false, false, false, false},
    {{"<XInputController>"}, C::Controller, S::XboxOne, false, false, false, false},
    {{"<SwitchProControllerHID>"}, C::Controller, S::NintendoSwitch, false, false, false, false},
    {{"<DualShockGamepad>"}, C::Controller, S::PlayStation4, false, false, false, false},
    {{"<iOSGameController>"}, C::Controller, S::AppleMFi, false, false, false, false},
    {{"<SiriRemote>"}, C::Remote, S::AppleMFi, false, false, false, false},
    {{"<Gamepad>", "<AndroidGamepad>", "<WebGLGamepad>"},
     C::Controller,
     S::Unknown,
     false,
     false,
     false,
     false},
    {{"<Joystick>", "<AndroidJoystick>"}, C::FlightStick, S::Unknown, false, false, false, false},
    {{"<Touchscreen>"}, C::TouchScreen, S::Unknown, false, false, false, false},
    {{"<OculusGoController>", "<OculusTouchController>", "<OpenVROculusTouchController>"},
     C::XRController,
     S::Oculus,
     true,
     true,
     false,
     true},
    {{"<ViveWand>"}, C::XRController, S::Vive, true, true, false, true},
    {{"<XRController>", "<XRSimulatedController>"}, C::XRController, S::Unknown, true, false, false, true},
    {{"<OculusHMD>"}, C::XRController, S::Oculus, true, true, true, false},
    {{"<ViveLighthouse>", "<ViveTracker>"}, C::XRController, S::Vive, true, true, true, false},
    {{"<XRHMD>", "<OpenVRHMD>", "<XRSimulatedHMD>"}, C::XRController, S::Unknown, true, false, true, false},
};

constexpr const char* kForeignEngineSet = "InputMiddleware_Engine: not a set of the engine back-end";

}  // namespace

// Answers with a copy, and with a default row for null or for a device without an entry. The
// address is only a key here and isn't dereferenced.
InputMiddleware_Engine::DeviceMetaData InputMiddleware_Engine::GetDeviceMetaData(
    const engine::InputDevice* device) const {
  const auto it = deviceMetaData.find(device);
  return device && it != deviceMetaData.end() ? it->second : DeviceMetaData{};
}

InputMiddleware_Engine::DeviceMetaData InputMiddleware_Engine::BuildRow(
    const engine::InputDevice& device) const {
  for (const Row& row : kRows) {
    const bool matches = std::any_of(row.patterns.begin(), row.patterns.end(), [&](std::string_view p) {
      return !p.empty() && engine::actions::InputSystem::IsMatch(device, p);
    });
    if (!matches) continue;
    DeviceMetaData data{row.deviceClass, row.deviceStyle, row.isNoisy, row.requiresXrInputModule};
    // The overrides count only for rows that allow them: with a style override of Vive, the
    // OculusHMD row reports Vive but the XRController row keeps Unknown, as its xrStyle is false.
    if (row.xr && xrDeviceClassOverride != C::Unknown) data.deviceClass = xrDeviceClassOverride;
    if (row.xrStyle && xrDeviceStyleOverride != S::Unknown) data.deviceStyle = xrDeviceStyleOverride;
    return data;
  }
  return {};
}

engine::Routine InputMiddleware_Engine::Init() {
  if (Instance) Dbg::LogError("More than one InputMiddleware_Engine instance present!");
  Instance = this;
  engine::EventSystem* eventSystem = engine::EventSystem::current();
  if (!eventSystem) Dbg::LogError("[Input] Unable to find EventSystem!");
  inputModule =
      eventSystem ? eventSystem->GetComponent<engine::actions::InputSystemUIInputModule>() : nullptr;
  xrInputModule = eventSystem ? eventSystem->GetComponent<engine::actions::XRUIInputModule>() : nullptr;
  // Either module is enough. Without an EventSystem both stay null, so this error follows the one
  // above; later code tests each module before use.
  if (!inputModule && !xrInputModule)
    Dbg::LogError("[Input] Unable to find either InputSystemUIInputModule or XRUIInputModule!");

  // Drops a subscription from an earlier Init, so that running it again doesn't double the
  // listener.
  StopFollowingDevices();
  auto device = engine::ScriptedDevice::ShareForCurrentWorld();
  device->onDeviceChange += ChangeListener(this, &InputMiddleware_Engine::OnEngineDeviceChanged);
  device_ = device;
  // Devices attached before the subscription get no event from it, so they are passed through the
  // same handler as Added and each gets its row and an OnDeviceAttached.
  for (const engine::InputDevice* present : engine::actions::InputSystem::devices())
    OnEngineDeviceChanged(*present, engine::DeviceChange::Added);
  co_return;
}

engine::Routine InputMiddleware_Engine::Deinit() {
  StopFollowingDevices();
  co_return;
}

// Can be called repeatedly: the weak device_ yields nothing when empty or expired, and the
// listener to remove is named by an equal one built from the same object and method.
void InputMiddleware_Engine::StopFollowingDevices() {
  if (auto device = device_.lock())
    device->onDeviceChange -= ChangeListener(this, &InputMiddleware_Engine::OnEngineDeviceChanged);
  device_.reset();
}

void InputMiddleware_Engine::OnDestroy() {
  StopFollowingDevices();
  // The listeners point at this object, so they have to leave the maps before it is gone.
  for (const auto& set : playerActionSets)
    if (set->wrappedActionMap)
      set->wrappedActionMap->actionTriggered -=
          TriggerListener(this, &InputMiddleware_Engine::OnEngineActionTriggered);
  // Another instance may have made itself current in its Init; that one must stay.
  if (Instance.Get() == this) Instance = nullptr;
}

void InputMiddleware_Engine::OnEngineDeviceChanged(const engine::InputDevice& device,
                                                   engine::DeviceChange change) {
  switch (change) {
    case engine::DeviceChange::Added:
    case engine::DeviceChange::Reconnected:
      // try_emplace keeps a row that already exists, so a repeated Added doesn't replace it but
      // still raises OnDeviceAttached.
      deviceMetaData.try_emplace(&device, BuildRow(device));
      OnDeviceAttached.Invoke(device.name);
      break;
    case engine::DeviceChange::Removed:
    case engine::DeviceChange::Disconnected:
      deviceMetaData.erase(&device);
      break;
  }
}

void InputMiddleware_Engine::OnEngineActionTriggered(
    const engine::actions::InputAction::CallbackContext& context) {
  const engine::InputDevice* device = context.control.device;
  const DeviceMetaData row = GetDeviceMetaData(device);
  // A filtered event returns before any state changes, so a noisy headset can't displace the
  // keyboard as the last device.
  if ((filterNoisyDevices && row.isNoisy) || (filterNoisyControls && context.control.noisy)) return;
  InputSource source = InputSource::Unknown;
  switch (row.deviceClass) {
    case C::Keyboard:
      source = InputSource::Keyboard;
      break;
    case C::Mouse:
      source = InputSource::Mouse;
      break;
    case C::Controller:
    case C::Remote:
    case C::FlightStick:
      source = InputSource::Gamepad;
      break;
    case C::TouchScreen:
      source = InputSource::Touch;
      break;
    case C::XRController:
      source =
          xrInputSourceOverride != InputSource::Unknown ? xrInputSourceOverride : InputSource::XRController;
      break;
    case C::Unknown:
      break;
  }
  // Must be stored before UpdateInputModules, which reads it to pick the module.
  LastActiveDevice = device;
  UpdateInputModules();
  const InputSource previous = LastInputSource;
  LastInputSource = source;
  // Raised only on a change, with LastInputSource already updated for listeners that read it:
  // starting from Unknown, the run Keyboard, Keyboard, Mouse raises it twice.
  if (source != previous) OnLastInputSourceChanged.Invoke(source);
}

void InputMiddleware_Engine::UpdateInputModules() {
  if (!LastActiveDevice) {
    EnableInputModules(false, false);
    return;
  }
  const DeviceMetaData row = GetDeviceMetaData(LastActiveDevice);
  if (filterNoisyDevices && row.isNoisy) return;
  // A mouse row asks for inputModule on and xrInputModule off, a ViveWand row for the reverse.
  EnableInputModules(!row.requiresXrInputModule, row.requiresXrInputModule);
}

void InputMiddleware_Engine::AddPlayerActionSet(const std::shared_ptr<IPlayerActionSet>& playerActionSet) {
  auto set = OwnSet<PlayerActionSet_Engine>(playerActionSet, kForeignEngineSet);
  // A second add of the same set stops here, so its map doesn't get the listener twice.
  if (!AddOnce(playerActionSets, set)) return;
  if (set->wrappedActionMap) {
    set->wrappedActionMap->actionTriggered +=
        TriggerListener(this, &InputMiddleware_Engine::OnEngineActionTriggered);
    // Added in the background while the focus-loss pause holds the maps off: it joins them
    // and comes on with them when the focus returns.
    if (engine::World::Current().hasFocus() || !IsPausedDuringFocusLoss)
      set->wrappedActionMap->Enable();
    else
      set->wasEnabledDuringFocusLoss = true;
  }
}

void InputMiddleware_Engine::RemovePlayerActionSet(const std::shared_ptr<IPlayerActionSet>& playerActionSet) {
  auto set = OwnSet<PlayerActionSet_Engine>(playerActionSet, kForeignEngineSet);
  if (!RemoveOnce(playerActionSets, set)) return;
  if (set->wrappedActionMap) {
    set->wrappedActionMap->actionTriggered -=
        TriggerListener(this, &InputMiddleware_Engine::OnEngineActionTriggered);
    set->wrappedActionMap->Disable();
  }
}

void InputMiddleware_Engine::EnablePlayerActionSet(const std::shared_ptr<IPlayerActionSet>& playerActionSet,
                                                   bool state) {
  auto set = OwnSet<PlayerActionSet_Engine>(playerActionSet, kForeignEngineSet);
  if (!set->wrappedActionMap) return;
  if (state)
    set->wrappedActionMap->Enable();
  else
    set->wrappedActionMap->Disable();
}

// The state is passed on only to the XR module; without one the call just records it.
void InputMiddleware_Engine::EnableMouse(bool state) {
  if (xrInputModule) xrInputModule->enableMouseInput = state;
  IsMouseEnabled = state;
}

void InputMiddleware_Engine::EnableTouch(bool state) {
  if (xrInputModule) xrInputModule->enableTouchInput = state;
  IsTouchEnabled = state;
}

void InputMiddleware_Engine::EnableNavigation(bool state) {
  if (engine::EventSystem* eventSystem = engine::EventSystem::current())
    eventSystem->sendNavigationEvents = state;
  IsNavigationEnabled = state;
}

// A null action fails its cast and is refused like one of another back-end.
void InputMiddleware_Engine::SetNavigationActions(std::shared_ptr<IPlayerActionTwoAxis> moveAction,
                                                  std::shared_ptr<IPlayerAction> submitAction,
                                                  std::shared_ptr<IPlayerAction> cancelAction) {
  if (!dynamic_cast<PlayerActionTwoAxis_Engine*>(moveAction.get()) ||
      !dynamic_cast<PlayerAction_Engine*>(submitAction.get()) ||
      !dynamic_cast<PlayerAction_Engine*>(cancelAction.get()))
    throw NotSupportedException(
        "InputMiddleware_Engine.SetNavigationActions: not actions of the engine back-end");
}

// Gives both modules the same state, unlike the two-argument form, which sets each by its own flag
// and then has the EventSystem update its modules.
void InputMiddleware_Engine::EnableInputModules(bool state) {
  if (inputModule) inputModule->SetEnabled(state);
  if (xrInputModule) xrInputModule->SetEnabled(state);
}

void InputMiddleware_Engine::EnableInputModules(bool inputModuleState, bool xrInputModuleState) {
  if (inputModule) inputModule->SetEnabled(inputModuleState);
  if (xrInputModule) xrInputModule->SetEnabled(xrInputModuleState);
  if (engine::EventSystem* eventSystem = engine::EventSystem::current()) eventSystem->UpdateModules();
}

// Reads the engine's own list, not deviceMetaData, so it doesn't depend on Init having run.
std::vector<std::string> InputMiddleware_Engine::EnumerateAllAttachedDevices() const {
  std::vector<std::string> names;
  for (const engine::InputDevice* device : engine::actions::InputSystem::devices())
    names.push_back(device->name);
  return names;
}

// Reaches only the sets added so far; AddPlayerActionSet doesn't apply a mask to later ones.
void InputMiddleware_Engine::ApplySupportedSchemes(const std::vector<std::string>& supportedSchemes) {
  for (const auto& set : playerActionSets)
    if (set->wrappedActionMap) set->wrappedActionMap->SetBindingMask(supportedSchemes);
}

void InputMiddleware_Engine::OnApplicationFocus(bool hasFocus) {
  // Only a loss depends on the option. A gain goes on regardless, so maps turned off by an earlier
  // loss come back even if the option has been cleared meanwhile.
  if (!hasFocus && !IsPausedDuringFocusLoss) return;
  for (const auto& set : playerActionSets) {
    const auto& map = set->wrappedActionMap;
    if (!hasFocus) {
      // Remembers the state before disabling: a map that was already off stores false and is left
      // off when the focus returns.
      set->wasEnabledDuringFocusLoss = map && map->enabled();
      if (map) map->Disable();
    } else if (std::exchange(set->wasEnabledDuringFocusLoss, false) && map) {
      // Used once: a second gain leaves a map the player has since turned off alone.
      map->Enable();
    }
  }
}

}  // namespace Roadmoor
