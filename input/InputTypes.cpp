/*
 * Ties the names that content uses for the input enums and components to C++ enumerators and
 * member pointers. The enums are registered first, then the input service and the display,
 * button-press and logging components, then the middleware and player-action classes of the
 * Devices, Engine and Dummy back-ends. The strings are separate from the C++ identifiers: renaming
 * a member leaves its registered name alone, while changing a string changes what content has to
 * say.
 */
#include "input/InputTypes.h"

#include "engine/data/Reflection.h"
#include "input/ActivateDeactivateOnButtonPress.h"
#include "input/ChangeInputDisplay.h"
#include "input/DebugLogAnyDevicesInput.h"
#include "input/GameInputMode.h"
#include "input/InputDeviceClass.h"
#include "input/InputDeviceStyle.h"
#include "input/InputService.h"
#include "input/InputSource.h"
#include "input/devices/InputMiddleware_Devices.h"
#include "input/devices/RoadmoorPlayerActions_Devices.h"
#include "input/dummy/InputMiddleware_Dummy.h"
#include "input/dummy/RoadmoorPlayerActions_Dummy.h"
#include "input/engine/InputMiddleware_Engine.h"
#include "input/engine/RoadmoorPlayerActions_Engine.h"
#include "interaction/RegisteredActivateable.h"

namespace Roadmoor {

// RegisterEnum takes a type name and pairs of name and enumerator. Reflect returns an object on
// which Field calls are chained, each with a field name, a member pointer and, for some, a value
// of the field's kind. The aliases C, S and P stay in scope to the end of the function and are
// used again further down, so a block that names one has to stay below its using line.
void RegisterInputTypes() {
  // None is an ordinary registered name, the mode in which RoadmoorPlayerActions::SetGameInputMode
  // switches off every group it handles.
  engine::RegisterEnum<GameInputMode>("Roadmoor.GameInputMode", {{"Menu", GameInputMode::Menu},
                                                                 {"LookAt", GameInputMode::LookAt},
                                                                 {"Gameplay", GameInputMode::Gameplay},
                                                                 {"None", GameInputMode::None}});
  // These names cover the values 0 to 5 of InputSource, which are stored, so a new enumerator
  // needs a fresh number as well as a pair here. The compiler does not notice a missing pair.
  engine::RegisterEnum<InputSource>("Roadmoor.InputSource", {{"Unknown", InputSource::Unknown},
                                                             {"Keyboard", InputSource::Keyboard},
                                                             {"Gamepad", InputSource::Gamepad},
                                                             {"Mouse", InputSource::Mouse},
                                                             {"Touch", InputSource::Touch},
                                                             {"XRController", InputSource::XRController}});
  using C = InputDeviceClass;
  // The vocabulary differs from InputSource: Controller and TouchScreen are names here, Gamepad
  // and Touch are names there. A name valid for one enum is therefore not always valid for the
  // other.
  engine::RegisterEnum<C>("Roadmoor.InputDeviceClass", {{"Unknown", C::Unknown},
                                                        {"Keyboard", C::Keyboard},
                                                        {"Mouse", C::Mouse},
                                                        {"Controller", C::Controller},
                                                        {"Remote", C::Remote},
                                                        {"FlightStick", C::FlightStick},
                                                        {"TouchScreen", C::TouchScreen},
                                                        {"XRController", C::XRController}});
  using S = InputDeviceStyle;
  engine::RegisterEnum<S>("Roadmoor.InputDeviceStyle", {{"Unknown", S::Unknown},
                                                        {"Xbox360", S::Xbox360},
                                                        {"XboxOne", S::XboxOne},
                                                        {"PlayStation2", S::PlayStation2},
                                                        {"PlayStation3", S::PlayStation3},
                                                        {"PlayStation4", S::PlayStation4},
                                                        {"PlayStationVita", S::PlayStationVita},
                                                        {"PlayStationMove", S::PlayStationMove},
                                                        {"Ouya", S::Ouya},
                                                        {"Steam", S::Steam},
                                                        {"AppleMFi", S::AppleMFi},
                                                        {"AmazonFireTV", S::AmazonFireTV},
                                                        {"NVIDIAShield", S::NVIDIAShield},
                                                        {"NintendoNES", S::NintendoNES},
                                                        {"NintendoSNES", S::NintendoSNES},
                                                        {"Nintendo64", S::Nintendo64},
                                                        {"NintendoGameCube", S::NintendoGameCube},
                                                        {"NintendoWii", S::NintendoWii},
                                                        {"NintendoWiiU", S::NintendoWiiU},
                                                        {"NintendoSwitch", S::NintendoSwitch},
                                                        {"GoogleStadia", S::GoogleStadia},
                                                        {"Vive", S::Vive},
                                                        {"Oculus", S::Oculus}});
  using P = GameInputPlatform;
  // Auto is paired with InputService::_gameInputPlatform below, and is also what
  // RoadmoorPlayerActions::gameInputPlatform() returns while it has no service.
  engine::RegisterEnum<P>("Roadmoor.GameInputPlatform", {{"Auto", P::Auto},
                                                         {"MouseKeyboardGamepad", P::MouseKeyboardGamepad},
                                                         {"Gamepad", P::Gamepad},
                                                         {"GamepadKeyboard", P::GamepadKeyboard},
                                                         {"Touch", P::Touch},
                                                         {"TouchGamepad", P::TouchGamepad},
                                                         {"AppleTV", P::AppleTV},
                                                         {"Oculus", P::Oculus}});
  // The strings repeat the member names exactly, leading underscore included. Taking a member's
  // address needs access to it, so making one of these private would stop the function from
  // compiling unless it is a friend of the class.
  engine::Reflect<InputService>("Roadmoor.InputService")
      .Field("inputMiddlewareTemplate", &InputService::inputMiddlewareTemplate)
      .Field("playerActionsTemplate", &InputService::playerActionsTemplate)
      .Field("_gameInputPlatform", &InputService::_gameInputPlatform, P::Auto)
      .Field("forceOnlyOneEventSystem", &InputService::forceOnlyOneEventSystem, false)
      .Field("_forceNavigationFocusInEditor", &InputService::_forceNavigationFocusInEditor, false)
      .Field("_playerCameraConfig", &InputService::_playerCameraConfig);
  using Display = ChangeInputDisplay;
  // PlaystationDisplay and PlaystationDisplay_native are two distinct slots. Of the _autoDisable
  // fields, the flag and the minimum time carry a value, false and 0.0f; the other two are
  // registered without one.
  engine::Reflect<Display>("Roadmoor.ChangeInputDisplay")
      .Field("extraTutorialAction", &Display::extraTutorialAction)
      .Field("MouseDisplay", &Display::MouseDisplay)
      .Field("XBoxDisplay", &Display::XBoxDisplay)
      .Field("PlaystationDisplay", &Display::PlaystationDisplay)
      .Field("PlaystationDisplay_native", &Display::PlaystationDisplay_native)
      .Field("SwitchDisplay", &Display::SwitchDisplay)
      .Field("AppleTVDisplay", &Display::AppleTVDisplay)
      .Field("GenericGamepadDisplay", &Display::GenericGamepadDisplay)
      .Field("TouchDisplay", &Display::TouchDisplay)
      .Field("OculusDisplay", &Display::OculusDisplay)
      .Field("_autoDisableOnIngameControlsUsed", &Display::_autoDisableOnIngameControlsUsed, false)
      .Field("_autoDisableMinDisplayTime", &Display::_autoDisableMinDisplayTime, 0.0f)
      .Field("_autoDisableActivatable", &Display::_autoDisableActivatable)
      .Field("_autoDisableNarrativeEvent", &Display::_autoDisableNarrativeEvent);
  engine::Reflect<ActivateDeactivateOnButtonPress>("Roadmoor.ActivateDeactivateOnButtonPress")
      .Field("activationKey", &ActivateDeactivateOnButtonPress::activationKey, engine::KeyCode::None)
      .Field("targetChildren", &ActivateDeactivateOnButtonPress::targetChildren, false);
  // Registered with no fields: the call makes the type name known, and there is nothing for
  // content to set.
  engine::Reflect<DebugLogAnyDevicesInput>("Roadmoor.DebugLogAnyDevicesInput");

  using Devices = InputMiddleware_Devices;
  engine::Reflect<Devices>("Roadmoor.InputMiddleware_Devices")
      .Field("disabledComponents", &Devices::disabledComponents)
      .Field("touchCooldownFrames", &Devices::touchCooldownFrames, 2);
  using Engine = InputMiddleware_Engine;
  // Each override is paired with Unknown of its own enum, which is why C and S from above are
  // needed here. The two filter flags are the only booleans in this function registered with true.
  engine::Reflect<Engine>("Roadmoor.InputMiddleware_Engine")
      .Field("xrInputSourceOverride", &Engine::xrInputSourceOverride, InputSource::Unknown)
      .Field("xrDeviceClassOverride", &Engine::xrDeviceClassOverride, C::Unknown)
      .Field("xrDeviceStyleOverride", &Engine::xrDeviceStyleOverride, S::Unknown)
      .Field("filterNoisyControls", &Engine::filterNoisyControls, true)
      .Field("filterNoisyDevices", &Engine::filterNoisyDevices, true);
  engine::Reflect<InputMiddleware_Dummy>("Roadmoor.InputMiddleware_Dummy");

  // The concrete back-end classes are registered, not their base RoadmoorPlayerActions, which is
  // abstract and so could not be created from a name.
  engine::Reflect<RoadmoorPlayerActions_Devices>("Roadmoor.RoadmoorPlayerActions_Devices");
  using EngineActions = RoadmoorPlayerActions_Engine;
  // The six schemes match the six device kinds for which RoadmoorPlayerActions has an
  // Add...Bindings method. Five of the strings are spelled like InputSource names, but they are
  // plain text with no link to that enum, so renaming one does not change the other.
  engine::Reflect<EngineActions>("Roadmoor.RoadmoorPlayerActions_Engine")
      .Field("engineActionAsset", &EngineActions::engineActionAsset)
      .Field("mouseBindingsScheme", &EngineActions::mouseBindingsScheme, "Mouse")
      .Field("keyboardBindingsScheme", &EngineActions::keyboardBindingsScheme, "Keyboard")
      .Field("gamepadBindingsScheme", &EngineActions::gamepadBindingsScheme, "Gamepad")
      .Field("touchBindingsScheme", &EngineActions::touchBindingsScheme, "Touch")
      .Field("siriRemoteBindingsScheme", &EngineActions::siriRemoteBindingsScheme, "SiriRemote")
      .Field("xrControllerBindingsScheme", &EngineActions::xrControllerBindingsScheme, "XRController");
  engine::Reflect<RoadmoorPlayerActions_Dummy>("Roadmoor.RoadmoorPlayerActions_Dummy");
}

}  // namespace Roadmoor
