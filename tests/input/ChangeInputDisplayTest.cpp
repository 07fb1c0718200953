// The controls diagram that matches the device used, and the hint's retirement once the
// controls were used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/core/Node.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/services/ServiceLocator.h"
#include "input/ChangeInputDisplay.h"
#include "input/InputService.h"
#include "interaction/RegisteredActivateable.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"

namespace Roadmoor::testing {
namespace {

// Builds one headless world holding a spy device layer, fake actions and a running InputService.
// Tests change the layer and the actions by hand and read back which diagram nodes are active.
// Hint() hands out the component still disabled, so a test can fill in its settings before the
// first enable.
class ChangeInputDisplayTest : public ::testing::Test {
 protected:
  ChangeInputDisplayTest() {
    RideRoot::Install({[ref = engine::Ref<NarrativeSystemManager>(&hub)] { return ref.Get(); },
                       [] { return std::string("Ride"); }});
    layer = &w.CreateWith<SpyMiddleware>("Layer");
    actions = &w.CreateWith<FakePlayerActions>("Actions");
    auto& service = w.CreateWith<InputService>("InputService");
    service._gameInputPlatform = GameInputPlatform::MouseKeyboardGamepad;
    service.InitService();
    // Initialization may take a few frames, so the loop steps until the service reports ready and
    // gives up after five.
    for (int i = 0; i < 5 && !service.IsInitialized(); ++i) w.Step();
    locator.Register(service);
    // The name must match the _autoDisableNarrativeEvent a test sets, or heard stays 0.
    hub.eventSystem.RegisterAction("Hint.Done", EventCallback([this](const std::string&) { ++heard; }));
  }
  // The destructor body runs before the members are destroyed, so the hub still exists while
  // RideRoot lets go of it.
  ~ChangeInputDisplayTest() override { RideRoot::Uninstall(); }

  // A hint component, disabled, with all nine diagrams.
  ChangeInputDisplay& Hint() {
    auto& node = w.CreateNode("Hint");
    // The node is switched off before the component is added, so the component is not enabled
    // while its nine slots are still empty.
    node.SetActive(false);
    auto& d = node.AddComponent<ChangeInputDisplay>();
    for (auto [slot, name] : std::initializer_list<std::pair<engine::Ref<engine::Node>*, const char*>>{
             {&d.MouseDisplay, "Mouse"},
             {&d.XBoxDisplay, "XBox"},
             {&d.PlaystationDisplay, "Playstation"},
             {&d.PlaystationDisplay_native, "PlaystationNative"},
             {&d.SwitchDisplay, "Switch"},
             {&d.AppleTVDisplay, "AppleTV"},
             {&d.GenericGamepadDisplay, "Generic"},
             {&d.TouchDisplay, "Touch"},
             {&d.OculusDisplay, "Oculus"}})
      *slot = &w.CreateNode(name, &node);
    return d;
  }
  // Uses the diagram's own active flag, so the result does not depend on the hint node being on.
  // Empty slots are skipped. Comparing the whole list with a single name also proves that the
  // other eight diagrams are off.
  [[nodiscard]] static std::vector<std::string> Shown(const ChangeInputDisplay& d) {
    std::vector<std::string> shown;
    for (const auto* slot :
         {&d.MouseDisplay, &d.XBoxDisplay, &d.PlaystationDisplay, &d.PlaystationDisplay_native,
          &d.SwitchDisplay, &d.AppleTVDisplay, &d.GenericGamepadDisplay, &d.TouchDisplay, &d.OculusDisplay})
      if (*slot && (*slot)->activeSelf()) shown.push_back((*slot)->name());
    return shown;
  }

  // The world comes first because the initializers below create their objects in it; it is also
  // destroyed last.
  engine::testing::HeadlessWorld w;
  Tarnwick::Services::ServiceLocator& locator = w.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
  NarrativeSystemManager& hub = w.CreateWith<NarrativeSystemManager>("NarrativeSystemManager");
  SpyMiddleware* layer = nullptr;
  FakePlayerActions* actions = nullptr;
  int heard = 0;
};

// The source sent with the event and the one the layer reports are separate fields, so a row can
// let them differ. With Touch sent and Mouse reported, the expected diagram is Touch: the event's
// argument decides.
struct DisplayCase {
  InputSource notified;
  InputSource layerSource;
  InputDeviceStyle style;
  std::string shown;
};

class DisplayChoice : public ChangeInputDisplayTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayChoice, ShowsOnlyTheMatchingDiagram) {
  auto& d = Hint();
  d.node().SetActive(true);
  const auto& c = GetParam();
  // Source and style are set before the event, because the diagram is checked straight after
  // Invoke without a frame in between.
  layer->LastInputSource = c.layerSource;
  actions->spy->deviceStyle = c.style;
  layer->OnLastInputSourceChanged.Invoke(c.notified);
  EXPECT_EQ(Shown(d), std::vector<std::string>{c.shown});
}

using Src = InputSource;
using Style = InputDeviceStyle;
// Style matters for a gamepad and for an unknown source: Unknown with Xbox360 gives XBox. A
// keyboard gives Mouse even while the style says PlayStation4. Gamepad styles without a diagram of
// their own, such as Ouya, fall back to Generic.
INSTANTIATE_TEST_SUITE_P(
    Devices, DisplayChoice,
    ::testing::Values(DisplayCase{Src::Gamepad, Src::Gamepad, Style::Unknown, "Generic"},
                      DisplayCase{Src::Gamepad, Src::Gamepad, Style::Ouya, "Generic"},
                      DisplayCase{Src::Gamepad, Src::Gamepad, Style::PlayStation3, "Playstation"},
                      DisplayCase{Src::Gamepad, Src::Gamepad, Style::XboxOne, "XBox"},
                      DisplayCase{Src::Gamepad, Src::Gamepad, Style::NintendoSwitch, "Switch"},
                      DisplayCase{Src::Keyboard, Src::Keyboard, Style::PlayStation4, "Mouse"},
                      DisplayCase{Src::Unknown, Src::Unknown, Style::Xbox360, "XBox"},
                      DisplayCase{Src::Touch, Src::Mouse, Style::Unknown, "Touch"},
                      DisplayCase{Src::XRController, Src::Gamepad, Style::Unknown, "Oculus"}));

TEST_F(ChangeInputDisplayTest, ADeviceClassChangeChoosesAgain) {
  auto& d = Hint();
  layer->LastInputSource = InputSource::Keyboard;
  d.node().SetActive(true);
  EXPECT_EQ(Shown(d), std::vector<std::string>{"Mouse"});
  // No source event is raised here. New source and style alone leave Mouse showing after a frame;
  // the changed device class makes the next frame choose again, now from both new values.
  layer->LastInputSource = InputSource::Gamepad;
  actions->spy->deviceStyle = InputDeviceStyle::PlayStation4;
  w.Step();
  EXPECT_EQ(Shown(d), std::vector<std::string>{"Mouse"}) << "the class stayed";
  actions->spy->deviceClass = InputDeviceClass::Controller;
  w.Step();
  EXPECT_EQ(Shown(d), std::vector<std::string>{"Playstation"});
}

// Retires once per enable, only after the minimum display time; a re-enable counts afresh.
TEST_F(ChangeInputDisplayTest, RetiresOnceAfterItsMinimumDisplayTime) {
  auto& d = Hint();
  auto& activatable = w.CreateWith<RegisteredActivateable>("HintTarget");
  d._autoDisableOnIngameControlsUsed = true;
  d._autoDisableMinDisplayTime = 0.1f;
  d._autoDisableActivatable = &activatable;
  d._autoDisableNarrativeEvent = "Hint.Done";
  d.node().SetActive(true);
  // The press lasts one frame and falls inside the minimum time of 0.1 seconds. The hint must
  // remember it, since it retires after the wait without a second press.
  actions->Fake("interaction").wasPressed = true;
  w.Step();
  actions->Fake("interaction").wasPressed = false;
  EXPECT_TRUE(activatable.node().activeSelf());
  w.StepSeconds(0.1);
  EXPECT_FALSE(activatable.node().activeSelf());
  w.Step(5);
  EXPECT_EQ(heard, 1);

  // Switching the hint off and on forgets the earlier use. The 0.2 seconds that follow exceed the
  // minimum of 0.1, so elapsed time alone does not retire it.
  activatable.SetActiveState(true);
  d.node().SetActive(false);
  d.node().SetActive(true);
  w.StepSeconds(0.2);
  EXPECT_TRUE(activatable.node().activeSelf()) << "the controls were not used since this enable";
  EXPECT_EQ(heard, 1);
}

// The component has no diagrams, no target to switch off and an action reference that was given no
// action. Using the controls must still raise the narrative event, once over three frames, and log
// no error.
TEST_F(ChangeInputDisplayTest, MissingPartsArePassedOver) {
  auto& d = w.CreateWith<ChangeInputDisplay>("Bare");
  d._autoDisableOnIngameControlsUsed = true;
  d._autoDisableNarrativeEvent = "Hint.Done";
  d.extraTutorialAction = std::make_shared<engine::actions::InputActionReference>();
  layer->OnLastInputSourceChanged.Invoke(InputSource::Touch);
  actions->Fake("cameraLook").wasPressed = true;
  w.Step(3);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Roadmoor::testing
