// The engine back-end pair: the device layer over the engine's input-action system and the
// catalogue that finds its actions in the action asset.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Content.h"
#include "engine/input/Input.h"
#include "engine/input/InputTypes.h"
#include "engine/input/ScriptedDevice.h"
#include "engine/input/actions/InputSystem.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/EventSystem.h"
#include "input/InputService.h"
#include "input/InputTypes.h"
#include "input/engine/InputMiddleware_Engine.h"
#include "input/engine/RoadmoorPlayerActions_Engine.h"

namespace Roadmoor::testing {
namespace {

using engine::GamepadControl;
using engine::InputScript;
using engine::KeyCode;
using engine::actions::InputAction;
using engine::actions::InputActionAsset;
using engine::actions::InputSystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = InputDeviceClass;
using S = InputDeviceStyle;

// Sets up the engine-side layer, its two UI input modules and the action catalogue in one world.
// StartLayer suffices for tests about devices and sources; Start adds the platform, an action
// asset and the bindings. Source changes collect in sources.
class EngineBackEnd : public ::testing::Test {
 protected:
  EngineBackEnd() {
    engine::RegisterInputTypes();
    RegisterInputTypes();
    layer.OnLastInputSourceChanged +=
        engine::Delegate<void(InputSource)>([this](InputSource s) { sources.push_back(s); });
  }
  // Instance is static and would otherwise still point to this test's layer when the next test
  // builds its own.
  ~EngineBackEnd() override { InputMiddleware_Engine::Instance = nullptr; }

  // No frame is stepped here: the layer is usable as soon as the started routine returns control.
  void StartLayer() {
    service.StartRoutine(layer.Init());
    service.SetInputMiddleware(&layer);
  }
  void Start(GameInputPlatform platform, std::shared_ptr<InputActionAsset> asset) {
    StartLayer();
    service.platformSupport.Init(platform);
    service._gameInputPlatform = platform;
    // SetupBindings looks its actions up in the asset by name, so the asset must be in place
    // before it runs.
    actions.engineActionAsset = std::move(asset);
    actions.Init(service);
    actions.SetupBindings();
  }
  // A map of one set, registered with the layer.
  std::shared_ptr<PlayerActionSet_Engine> Register(
      const std::shared_ptr<engine::actions::InputActionMap>& map) {
    auto set = std::make_shared<PlayerActionSet_Engine>(map);
    layer.AddPlayerActionSet(set);
    return set;
  }

  engine::testing::HeadlessWorld w;
  engine::EventSystem& eventSystem = w.CreateWith<engine::EventSystem>("EventSystem");
  // Both modules sit on the event system's node, so the layer can switch one off and the other on
  // as the active device changes.
  engine::actions::InputSystemUIInputModule& flatModule =
      eventSystem.node().AddComponent<engine::actions::InputSystemUIInputModule>();
  engine::actions::XRUIInputModule& xrModule =
      eventSystem.node().AddComponent<engine::actions::XRUIInputModule>();
  InputService& service = w.CreateWith<InputService>("InputService");
  InputMiddleware_Engine& layer = w.CreateWith<InputMiddleware_Engine>("InputMiddleware");
  RoadmoorPlayerActions_Engine& actions = w.CreateWith<RoadmoorPlayerActions_Engine>("PlayerActions");
  std::vector<InputSource> sources;
};

TEST_F(EngineBackEnd, EveryDeviceGetsTheFirstRowItsLayoutMatches) {
  struct Row {
    const char* layout;
    C deviceClass;
    S deviceStyle;
    bool isNoisy, requiresXrInputModule;
  };
  // The expected rows cover exact layouts as well as layouts that fit a more general one.
  // XInputControllerWindows would also fit the gamepad row, but must get XboxOne from the earlier
  // match. SteeringWheel fits none and ends with Unknown for class and style.
  const Row rows[] = {
      {"VirtualMouse", C::Mouse, S::Unknown, false, false},
      {"XInputController", C::Controller, S::XboxOne, false, false},
      {"XInputControllerWindows", C::Controller, S::XboxOne, false, false},  // a pad, but its own row first
      {"SwitchProControllerHID", C::Controller, S::NintendoSwitch, false, false},
      {"DualShock4GamepadHID", C::Controller, S::PlayStation4, false, false},
      {"iOSGameController", C::Controller, S::AppleMFi, false, false},
      {"SiriRemote", C::Remote, S::AppleMFi, false, false},
      {"Gamepad", C::Controller, S::Unknown, false, false},
      {"AndroidGamepad", C::Controller, S::Unknown, false, false},
      {"WebGLGamepad", C::Controller, S::Unknown, false, false},
      {"Joystick", C::FlightStick, S::Unknown, false, false},
      {"AndroidJoystick", C::FlightStick, S::Unknown, false, false},
      {"OculusGoController", C::XRController, S::Oculus, false, true},
      {"OculusTouchController", C::XRController, S::Oculus, false, true},
      {"OpenVROculusTouchController", C::XRController, S::Oculus, false, true},
      {"ViveWand", C::XRController, S::Vive, false, true},
      {"XRController", C::XRController, S::Unknown, false, true},
      {"XRSimulatedController", C::XRController, S::Unknown, false, true},
      {"OculusHMD", C::XRController, S::Oculus, true, false},
      {"ViveLighthouse", C::XRController, S::Vive, true, false},
      {"ViveTracker", C::XRController, S::Vive, true, false},
      {"XRHMD", C::XRController, S::Unknown, true, false},
      {"OpenVRHMD", C::XRController, S::Unknown, true, false},
      {"XRSimulatedHMD", C::XRController, S::Unknown, true, false},
      {"SteeringWheel", C::Unknown, S::Unknown, false, false},
  };
  StartLayer();
  engine::ScriptedDevice& device = engine::ScriptedDevice::ForCurrentWorld();
  // Each expectation prints the layout name, since one test walks through the whole table and a
  // bare mismatch would not tell which device failed.
  const auto check = [&](const engine::InputDevice* d, C deviceClass, S style, bool noisy, bool xr) {
    const auto row = layer.GetDeviceMetaData(d);
    EXPECT_EQ(row.deviceClass, deviceClass) << d->layout;
    EXPECT_EQ(row.deviceStyle, style) << d->layout;
    EXPECT_EQ(row.isNoisy, noisy) << d->layout;
    EXPECT_EQ(row.requiresXrInputModule, xr) << d->layout;
  };
  check(&device.keyboard(), C::Keyboard, S::Unknown, false, false);
  check(&device.mouse(), C::Mouse, S::Unknown, false, false);
  check(&device.touchscreen(), C::TouchScreen, S::Unknown, false, false);
  for (const Row& r : rows) {
    const int pad = device.AttachGamepad(r.layout, r.layout, 0, 0);
    // The keyboard, mouse and touchscreen take the first three places of the device list, so pad 0
    // is found at index 3 and pad 1 at index 4.
    check(device.devices()[3 + static_cast<std::size_t>(pad)], r.deviceClass, r.deviceStyle, r.isNoisy,
          r.requiresXrInputModule);
  }
  // A null device is allowed and gets the Unknown class.
  EXPECT_EQ(layer.GetDeviceMetaData(nullptr).deviceClass, C::Unknown);
}

TEST_F(EngineBackEnd, TheOverridesReplaceClassAndNamedStylesOfXRRowsOnly) {
  // Both overrides are set before the layer starts and before a device is attached.
  layer.xrDeviceClassOverride = C::Controller;
  layer.xrDeviceStyleOverride = S::Steam;
  StartLayer();
  engine::ScriptedDevice& device = engine::ScriptedDevice::ForCurrentWorld();
  // The class override applies to XR rows, the style override to XR rows that already have a named
  // style. OculusTouchController turns from Oculus to Steam, while XRController keeps Unknown.
  // XInputController and Joystick are not XR rows and stay as they were.
  const struct {
    const char* layout;
    C deviceClass;
    S deviceStyle;
  } cases[] = {{"OculusTouchController", C::Controller, S::Steam}, {"ViveTracker", C::Controller, S::Steam},
               {"XRController", C::Controller, S::Unknown},        {"XRHMD", C::Controller, S::Unknown},
               {"XInputController", C::Controller, S::XboxOne},    {"Joystick", C::FlightStick, S::Unknown}};
  for (const auto& c : cases) {
    const int pad = device.AttachGamepad(c.layout, c.layout, 0, 0);
    const auto row = layer.GetDeviceMetaData(device.devices()[3 + static_cast<std::size_t>(pad)]);
    EXPECT_EQ(row.deviceClass, c.deviceClass) << c.layout;
    EXPECT_EQ(row.deviceStyle, c.deviceStyle) << c.layout;
  }
}

// Adds one action bound to a touchscreen, an XR controller, a keyboard and a headset, so the
// device behind a press is what differs between the tests, not the action.
class EngineSources : public EngineBackEnd {
 protected:
  EngineSources() {
    interaction->AddBinding(InputSystem::ParseBindingPath("<Touchscreen>/Press").value());
    interaction->AddBinding(InputSystem::ParseBindingPath("<XRController>/RightTrigger").value());
    interaction->AddBinding(InputSystem::ParseBindingPath("<Keyboard>/Return").value());
    interaction->AddBinding(InputSystem::ParseBindingPath("<XRHMD>/LeftStickUp").value());
    // The bindings are complete before the layer starts and the map is registered; the two XR
    // devices are attached last, while the layer is already following devices.
    StartLayer();
    Register(map);
    headset = engine::InputScript::AttachGamepad("Quest", "OculusHMD", 0, 0);
    controller = engine::InputScript::AttachGamepad("Right Hand", "OculusTouchController", 0, 0);
  }
  void Press(GamepadControl control, int pad) {
    InputScript::Press(control, pad);
    // Two frames let the control go down and come up again, so the next Press starts from a
    // released control.
    w.Step(2);
  }

  // The map is made from the asset and the action from the map, so these three members must stay
  // in this order.
  std::shared_ptr<InputActionAsset> asset = std::make_shared<InputActionAsset>("Actions");
  std::shared_ptr<engine::actions::InputActionMap> map = asset->AddActionMap("Master ActionSet");
  std::shared_ptr<InputAction> interaction = map->AddAction("interaction");
  int headset = 0, controller = 0;
};

TEST_F(EngineSources, NoisyInputIsIgnoredAControllerPicksTheXRModuleATouchTheFlatOne) {
  // The headset is bound to the action, so the press does arrive; it is dropped because the
  // OculusHMD row is marked noisy.
  Press(GamepadControl::LeftStickUp, headset);
  EXPECT_EQ(layer.LastInputSource, InputSource::Unknown);
  EXPECT_THAT(sources, IsEmpty()) << "a headset's tracking never sets the source";

  Press(GamepadControl::RightTrigger, controller);
  EXPECT_EQ(layer.LastInputSource, InputSource::XRController);
  EXPECT_TRUE(xrModule.enabled());
  EXPECT_FALSE(flatModule.enabled());
  EXPECT_EQ(eventSystem.currentInputModule(), &xrModule);
  EXPECT_EQ(layer.LastActiveDevice->name, "Right Hand");

  // A repeated press from the same source must not raise the event again, so the list still has
  // one entry.
  Press(GamepadControl::RightTrigger, controller);
  EXPECT_THAT(sources, ElementsAre(InputSource::XRController)) << "performed and canceled twice, raised once";

  // The touch undoes the module switch made by the controller: the flat module comes on and the XR
  // module goes off.
  InputScript::Tap(1, {5.0f, 5.0f});
  w.Step(2);
  EXPECT_EQ(layer.LastInputSource, InputSource::Touch);
  EXPECT_TRUE(flatModule.enabled());
  EXPECT_FALSE(xrModule.enabled());
  EXPECT_EQ(eventSystem.currentInputModule(), &flatModule);

  // From here on the controller is reported as Gamepad, so the same trigger that gave XRController
  // above adds a third, different entry.
  layer.xrInputSourceOverride = InputSource::Gamepad;
  Press(GamepadControl::RightTrigger, controller);
  EXPECT_EQ(layer.LastInputSource, InputSource::Gamepad);
  EXPECT_THAT(sources, ElementsAre(InputSource::XRController, InputSource::Touch, InputSource::Gamepad));

  // This marks a single control as noisy, while the controller's row is not. The keyboard press in
  // between moves the source away from Gamepad, so a trigger that slipped through the filter would
  // show.
  engine::ScriptedDevice::ForCurrentWorld().MarkNoisy(GamepadControl::RightTrigger, controller);
  InputScript::Press(KeyCode::Return);
  w.Step(2);
  ASSERT_EQ(layer.LastInputSource, InputSource::Keyboard);
  Press(GamepadControl::RightTrigger, controller);
  EXPECT_EQ(layer.LastInputSource, InputSource::Keyboard) << "a noisy control is filtered too";
  // With the filter off, the headset press ignored at the start now counts. It gives Gamepad
  // because the override set above still applies.
  layer.filterNoisyDevices = false;
  Press(GamepadControl::LeftStickUp, headset);
  EXPECT_EQ(layer.LastInputSource, InputSource::Gamepad) << "unfiltered, the headset counts (overridden)";
}

TEST_F(EngineSources, DevicesGetTheirRowsAndEventsAsTheyComeGoAndComeBack) {
  std::vector<std::string> attached;
  layer.OnDeviceAttached +=
      engine::Delegate<void(const std::string&)>([&](const std::string& n) { attached.push_back(n); });
  const int pad = InputScript::AttachGamepad("Pad One", "XInputController", 3, 2);
  // The pointer is kept across the disconnect and reconnect below, so the later lookups ask about
  // the same device object.
  const engine::InputDevice* padDevice = engine::ScriptedDevice::ForCurrentWorld().devices().back();
  EXPECT_THAT(attached, ElementsAre("Pad One"));
  EXPECT_EQ(layer.GetDeviceMetaData(padDevice).deviceStyle, S::XboxOne);

  // Disconnecting removes the device's row, so the lookup falls back to Unknown and the name is no
  // longer found.
  InputScript::DisconnectGamepad(pad);
  EXPECT_EQ(layer.GetDeviceMetaData(padDevice).deviceClass, C::Unknown);
  EXPECT_FALSE(layer.IsDeviceAttached("Pad", false));
  // Coming back counts as a new attachment: the event is raised again with the same name and the
  // row is restored.
  InputScript::ReconnectGamepad(pad);
  EXPECT_THAT(attached, ElementsAre("Pad One", "Pad One"));
  EXPECT_EQ(layer.GetDeviceMetaData(padDevice).deviceStyle, S::XboxOne);

  EXPECT_THAT(layer.EnumerateAllAttachedDevices(),
              ElementsAre("Keyboard", "Mouse", "Touchscreen", "Quest", "Right Hand", "Pad One"));
  layer.ExcludedDevices = {"Pad One"};
  // Pad fits Pad One alone among the attached names, so excluding it leaves no match with true,
  // while false ignores the exclusions.
  EXPECT_FALSE(layer.IsDeviceAttached("Pad", true));
  EXPECT_TRUE(layer.IsDeviceAttached("Pad", false));

  // Deinit finishes within this call. The pad attached afterwards must raise no event, so the
  // count stays at the two from the attach and the reconnect.
  ASSERT_TRUE(service.StartRoutine(layer.Deinit()).IsRunning() == false);
  InputScript::AttachGamepad("Late Pad", "Gamepad", 3, 0);
  EXPECT_EQ(attached.size(), 2u) << "Deinit stops following the devices";
}

TEST_F(EngineSources, FocusLossWithTheFlagRestoresOnlyTheMapsThatWereOn) {
  auto quiet = asset->AddActionMap("XR LeftHand");
  quiet->AddAction("leftHandTrigger");
  auto quietSet = Register(quiet);
  // Registering a set switches its map on, so this one is switched off to have one map on and one
  // off when the focus goes.
  layer.EnablePlayerActionSet(quietSet, false);
  ASSERT_TRUE(map->enabled());

  w.SetFocus(false);
  w.SetFocus(true);
  EXPECT_TRUE(map->enabled()) << "without the flag nothing happens";

  layer.EnablePauseDuringFocusLoss(true);
  w.SetFocus(false);
  EXPECT_FALSE(map->enabled());
  EXPECT_FALSE(quiet->enabled());
  // The map that was on comes back and the other stays off, so the layer must remember which maps
  // it paused and not simply enable its whole list.
  w.SetFocus(true);
  EXPECT_TRUE(map->enabled());
  EXPECT_FALSE(quiet->enabled());
}

TEST_F(EngineSources, FocusGainedTwiceLeavesAMapThePlayerTurnedOffAlone) {
  layer.EnablePauseDuringFocusLoss(true);
  w.SetFocus(false);
  w.SetFocus(true);
  ASSERT_TRUE(map->enabled());
  layer.EnablePlayerActionSet(layer.playerActionSets.front(), false);
  // A second focus gain without a loss in between finds nothing to restore. If the list from the
  // earlier loss were still kept, this would switch on the map that was turned off on purpose.
  w.SetFocus(true);
  EXPECT_FALSE(map->enabled());
}

// A game may start without the focus: its sets must not stay dead.
TEST_F(EngineSources, ASetAddedWithoutFocusIsOnAtOnceOrWhenTheFocusReturns) {
  // Without the pause flag the new map is on at once, although the focus is missing. With the flag
  // it waits for the focus. Both rounds end with the focus regained, so the next one starts with a
  // real loss.
  for (const bool pauseDuringFocusLoss : {false, true}) {
    auto other = asset->AddActionMap(pauseDuringFocusLoss ? "XR LeftHand" : "XR RightHand");
    other->AddAction("trigger");
    layer.EnablePauseDuringFocusLoss(pauseDuringFocusLoss);
    w.SetFocus(false);
    Register(other);
    EXPECT_EQ(other->enabled(), !pauseDuringFocusLoss) << pauseDuringFocusLoss;
    w.SetFocus(true);
    EXPECT_TRUE(other->enabled()) << pauseDuringFocusLoss;
  }
}

TEST_F(EngineSources, ASecondAddIsIgnored) {
  auto other = asset->AddActionMap("XR RightHand");
  other->AddAction("rightHandTrigger");
  auto set = Register(other);
  // The fixture's own set and this one make two; adding the same set again keeps the count at two.
  // After one removal a single set is left, so no duplicate entry stays behind.
  layer.AddPlayerActionSet(set);
  EXPECT_EQ(layer.playerActionSets.size(), 2u);
  layer.RemovePlayerActionSet(set);
  EXPECT_EQ(layer.playerActionSets.size(), 1u);
}

TEST_F(EngineBackEnd, StartLogsASecondInstanceAndMissingEventSystemAndModules) {
  // Destroying the node takes both input modules with it, so the layer finds neither the event
  // system nor a module.
  engine::Object::Destroy(&eventSystem.node());
  auto& first = w.CreateWith<InputMiddleware_Engine>("First");
  service.StartRoutine(first.Init());
  // The first layer already holds Instance, so starting the second logs the warning and takes its
  // place. The first start finds Instance empty and does not warn, hence one line in all.
  StartLayer();
  for (const char* line :
       {"More than one InputMiddleware_Engine instance present!", "[Input] Unable to find EventSystem!",
        "[Input] Unable to find either InputSystemUIInputModule or XRUIInputModule!"})
    EXPECT_TRUE(w.log().Contains(line)) << line;
  EXPECT_EQ(w.log().Matching("More than one").size(), 1u);
  EXPECT_EQ(InputMiddleware_Engine::Instance.Get(), &layer);

  engine::Object::Destroy(&first.node());
  EXPECT_EQ(InputMiddleware_Engine::Instance.Get(), &layer) << "only the layer itself clears it";
  engine::Object::Destroy(&layer.node());
  EXPECT_FALSE(InputMiddleware_Engine::Instance);
  layer.EnableNavigation(false);  // no event system: skipped
}

TEST_F(EngineBackEnd, OnOculusOnlyTheSupportedGroupsStayOnTheRegisteredMaps) {
  engine::Content content(w.world(), ROADMOOR_CONTENT_DIR);
  auto asset = std::dynamic_pointer_cast<InputActionAsset>(
      content.LoadAsset("Resources/Input/RoadmoorInputActions.json", engine::AssetKind::Config));
  // Stops here if the asset could not be loaded or has another type, since the checks below look
  // inside it.
  ASSERT_TRUE(asset);
  Start(GameInputPlatform::Oculus, asset);
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0) << "the asset holds every action";
  const std::vector<std::string> schemes = {"Mouse", "Gamepad", "Keyboard", "XRController"};
  EXPECT_EQ(actions.supportedSchemes, schemes);
  // The scheme list is set as the mask on these four maps. The Noisy ActionSet map gets no mask
  // and is not in the layer's list, but it is enabled all the same.
  for (const char* name : {"Master ActionSet", "DeviceChange ActionSet", "XR LeftHand", "XR RightHand"})
    EXPECT_EQ(asset->FindActionMap(name)->bindingMask(), schemes) << name;
  EXPECT_FALSE(asset->FindActionMap("Noisy ActionSet")->bindingMask());
  EXPECT_TRUE(asset->FindActionMap("Noisy ActionSet")->enabled());
  EXPECT_THAT(layer.playerActionSets,
              ElementsAre(actions.masterActionSet, actions.xrLeftHandActionSet, actions.xrRightHandActionSet,
                          actions.deviceChangeActionSet));

  actions.SetGameInputMode(GameInputMode::Gameplay);
  // Touch is not among the four schemes, so the tap must not reach interaction although the mode
  // has enabled it. Return belongs to the Keyboard scheme and passes the same mask.
  InputScript::Tap(1, {3.0f, 3.0f});
  w.Step();
  EXPECT_FALSE(actions.interaction->IsPressed()) << "its Touch binding is masked";
  InputScript::Press(KeyCode::Return);
  w.Step();
  EXPECT_TRUE(actions.interaction->WasPressed());
  EXPECT_EQ(layer.LastInputSource, InputSource::Keyboard);
  EXPECT_EQ(actions.masterActionSet->LastDeviceClass(), C::Keyboard);
}

TEST_F(EngineBackEnd, AnActionMissingFromTheAssetIsLoggedAndInert) {
  // The asset is built in code with a single map that holds every action of both tables except
  // one, so exactly one lookup fails there.
  auto broken = std::make_shared<InputActionAsset>("Broken");
  auto master = broken->AddActionMap("Master ActionSet");
  for (const auto& e : RoadmoorPlayerActions::ButtonActionTable())
    if (e.fieldName != "deviceTypeChangeAction") master->AddAction(std::string(e.fieldName));
  for (const auto& e : RoadmoorPlayerActions::TwoAxisActionTable())
    master->AddAction(std::string(e.fieldName), InputAction::Type::Value);
  Start(GameInputPlatform::MouseKeyboardGamepad, broken);
  EXPECT_TRUE(w.log().Contains(
      "[Input] Unable to find action 'deviceTypeChangeAction' in map 'Master ActionSet' of asset 'Broken'"));
  // The XR maps are missing as well, yet a single error is counted: a missing map is not an error,
  // a missing action in a map that exists is.
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 1);
  ASSERT_TRUE(actions.deviceTypeChangeAction);
  // The action object exists even though nothing was found for it, so callers can enable and query
  // it without a null check. Enabling has no effect and it goes on reporting disabled, not pressed
  // and without bindings.
  actions.EnableActions(true, {actions.deviceTypeChangeAction.get()});
  InputScript::Press(KeyCode::Mouse0);
  w.Step();
  EXPECT_FALSE(actions.deviceTypeChangeAction->IsEnabled());
  EXPECT_FALSE(actions.deviceTypeChangeAction->WasPressed());
  EXPECT_FALSE(actions.deviceTypeChangeAction->HasBindings());
  EXPECT_FALSE(actions.xrLeftHandActionSet->wrappedActionMap) << "a missing map is a set without a map";
}

}  // namespace
}  // namespace Roadmoor::testing
