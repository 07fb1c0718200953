// The developer tools' small components: the screen-size chooser, the statistics overlay
// switch, the log console set-up, the frame-rate counter and display, the screen text, the
// activation logger and the debug service's start-up lines.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/render/Display.h"
#include "engine/xr/XRManagement.h"
#include "framework/updates/Hubs.h"
#include "platform/DebugSelectByPhysicalScreenSize.h"
#include "platform/DebugService.h"
#include "platform/DebugSetUpDebugConsole.h"
#include "platform/DebugToggleStatsOverlayState.h"
#include "platform/EnableDisableLogger.h"
#include "platform/FrameRateCounter.h"
#include "platform/FrameRateDisplay.h"
#include "platform/MainMenuCheatsController.h"
#include "platform/SystemInformation.h"
#include "tests/framework/settings/SettingsFixture.h"
#include "vr/OXR.h"

namespace Roadmoor {
namespace {

using engine::devtools::StatsOverlayPreset;
using Selector = DebugSelectByPhysicalScreenSize;

// The hub is built as a fixture member, before a test body adds its components, so a component
// that registers with it finds it there. Tests read hub.onUpdate to see whether such a component
// has left again.
class DevTools : public settings_testing::SettingsTest {
 protected:
  UpdateManager& hub = world.CreateWith<UpdateManager>("UpdateManager");
};

TEST_F(DevTools, ScreenSizeChooserPicksByCentimetresAndSwitchesBothNodes) {
  struct Case {
    int width, height;
    float dpi;
    Selector::DimensionToCheck check;
    float threshold;
    bool over;
  };
  // Size in centimetres is pixels / dpi * 2.54, so 620 / 254 * 2.54 = 6.2. A size equal to the
  // threshold counts as over, and 6.3 against the same screen does not. The fourth row has its 620
  // pixels along the height but asks for the horizontal side, 1 cm, so it lands under. With a dpi
  // of 0 the fallback gives 960 / 96 * 2.54 = 25.4.
  const Case cases[] = {
      {620, 100, 254, Selector::DimensionToCheck::Horizontal, 6.2f, true},  // exactly 6.2 cm
      {620, 100, 254, Selector::DimensionToCheck::Horizontal, 6.3f, false},
      {100, 620, 254, Selector::DimensionToCheck::Vertical, 6.2f, true},
      {100, 620, 254, Selector::DimensionToCheck::Horizontal, 6.2f, false},
      {960, 100, 0, Selector::DimensionToCheck::Horizontal, 25.4f, true},  // no density: 96 dpi, 25.4 cm
      {960, 100, 0, Selector::DimensionToCheck::Horizontal, 25.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.threshold);
    UseDevice({.screenWidth = c.width, .screenHeight = c.height, .screenDpi = c.dpi});
    engine::Node& under = world.CreateNode("Under");
    engine::Node& over = world.CreateNode("Over");
    // Both candidates start inactive, so the active one at the end can only have been switched on
    // by the selector.
    under.SetActive(false);
    over.SetActive(false);
    engine::Node& node = world.CreateNode("Selector");
    // The choice is made when the selector's node becomes active. The node is therefore held
    // inactive while the fields are filled in, and the results are read straight after
    // SetActive(true) without a step.
    node.SetActive(false);
    auto& selector = node.AddComponent<Selector>();
    selector.check = c.check;
    selector.threshhold = c.threshold;
    selector.selectUnderThreshhold = &under;
    selector.selectOverThreshhold = &over;
    selector.actionOnSelected = Selector::SetSelectedState::enable;
    selector.disableOther = true;
    node.SetActive(true);
    engine::Node& chosen = c.over ? over : under;
    engine::Node& other = c.over ? under : over;
    EXPECT_EQ(selector.selectedSceneNode.Get(), &chosen);
    EXPECT_TRUE(chosen.activeSelf());
    EXPECT_FALSE(other.activeSelf());
  }
}

TEST_F(DevTools, ScreenSizeChooserDisablesOrDestroysTheOtherNodeOnlyWhenAsked) {
  struct Case {
    Selector::SetSelectedState action;
    bool disableOther, deleteOther;
    bool chosenActive, otherActive, otherAlive;
  };
  // The action applies to the chosen node alone, while disableOther and deleteOther apply to the
  // rejected one, and the rows set them separately. In the last row the rejected node is gone, so
  // its otherActive value is never read.
  const Case cases[] = {
      {Selector::SetSelectedState::noChange, false, false, true, true, true},
      {Selector::SetSelectedState::disable, false, false, false, true, true},
      {Selector::SetSelectedState::noChange, true, false, true, false, true},
      {Selector::SetSelectedState::noChange, false, true, true, true, false},
  };
  for (const Case& c : cases) {
    engine::Node& under = world.CreateNode("Under");
    engine::Node& over = world.CreateNode("Over");
    // A Ref turns empty when its node is destroyed. The checks go through it because the plain
    // reference `under` must not be touched after the row that deletes the node.
    engine::Ref<engine::Node> otherRef(&under);
    engine::Node& node = world.CreateNode("Selector");
    node.SetActive(false);
    auto& selector = node.AddComponent<Selector>();
    selector.threshhold = 0.0f;  // every screen is over it
    selector.selectUnderThreshhold = &under;
    selector.selectOverThreshhold = &over;
    selector.actionOnSelected = c.action;
    selector.disableOther = c.disableOther;
    selector.deleteOther = c.deleteOther;
    node.SetActive(true);
    // The step comes before otherRef is read, so that a deletion put off to the end of the frame
    // has taken place.
    world.Step();
    EXPECT_EQ(over.activeSelf(), c.chosenActive);
    EXPECT_EQ(static_cast<bool>(otherRef), c.otherAlive);
    if (otherRef) {
      EXPECT_EQ(otherRef->activeSelf(), c.otherActive);
    }
  }
}

// The manager sits on an inactive child of the chooser's selected node, so the switch can find it
// only by a search that goes down the tree and includes inactive nodes. The selection is written
// by hand, which keeps screen size out of these tests. No step is taken here, so a test can still
// change the chooser before the switch starts.
class StatsOverlaySwitch : public DevTools {
 protected:
  StatsOverlaySwitch() {
    engine::Node& big = world.CreateNode("BigScreenOverlay");
    engine::Node& overlay = world.CreateNode("Overlay", &big);
    overlay.SetActive(false);
    manager = &overlay.AddComponent<engine::devtools::StatsOverlayManager>();
    chooser = &world.CreateWith<Selector>("Chooser");
    chooser->selectedSceneNode = &big;
    toggle = &world.CreateWith<DebugToggleStatsOverlayState>("Switch");
    toggle->getStatsOverlayManagerFrom = chooser;
  }
  engine::devtools::StatsOverlayManager* manager = nullptr;
  Selector* chooser = nullptr;
  DebugToggleStatsOverlayState* toggle = nullptr;
};

// The first step only finds the manager, the second activates its node. The hub must then be
// empty, since the switch needs its update no longer once the wait is over.
TEST_F(StatsOverlaySwitch, FindsTheManagerAtStartAndActivatesItAFrameLaterThenLeavesTheHub) {
  world.Step();  // start, and the frame waited
  EXPECT_EQ(toggle->mStatsOverlayManager.Get(), manager);
  EXPECT_FALSE(manager->node().activeSelf());
  world.Step();
  EXPECT_TRUE(manager->node().activeSelf());
  EXPECT_TRUE(hub.onUpdate.empty());
}

// Each panel toggle flips its own flag and the preset is made from both: stats on gives Stats,
// adding device gives StatsAndDevice, and stats off again leaves Device.
TEST_F(StatsOverlaySwitch, TogglesFlipOnePanelAndKeepTheOther) {
  world.Step();
  toggle->ToggleStats();
  EXPECT_EQ(manager->preset(), StatsOverlayPreset::Stats);
  toggle->ToggleStats();
  EXPECT_EQ(manager->preset(), StatsOverlayPreset::None);
  toggle->ToggleStats();
  toggle->ToggleDevice();
  EXPECT_EQ(manager->preset(), StatsOverlayPreset::StatsAndDevice);
  toggle->ToggleStats();
  EXPECT_EQ(manager->preset(), StatsOverlayPreset::Device);

  // The walk begins at None although the panel toggles have just left Device, so the cycle does
  // not carry on from the preset they set. Five calls pass through the four presets and wrap round
  // to None.
  std::vector<StatsOverlayPreset> walked;
  for (int i = 0; i < 5; ++i) {
    toggle->ToggleStatsOverlayState();
    walked.push_back(manager->preset());
  }
  EXPECT_EQ(walked, (std::vector{StatsOverlayPreset::None, StatsOverlayPreset::Stats, StatsOverlayPreset::Device,
                                 StatsOverlayPreset::StatsAndDevice, StatsOverlayPreset::None}));
}

TEST_F(StatsOverlaySwitch, WithoutAManagerEachToggleLogsOneErrorAndTheFlagsStillFlip) {
  // Cleared before the first step, because the search for the manager runs at start and would
  // otherwise succeed. The error count also covers that step, so the start and the toggle together
  // may log one error, not two.
  chooser->selectedSceneNode = nullptr;
  world.Step();
  toggle->ToggleStats();
  EXPECT_TRUE(toggle->showingStats);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
}

TEST_F(StatsOverlaySwitch, DestroyedBeforeItsWaitEndsLeavesTheHub) {
  world.Step();
  // This falls between the frame that finds the manager and the one that would activate it. Three
  // more steps would be ample for a leftover registration to fire, so the still inactive overlay
  // shows that none did.
  engine::Object::Destroy(&toggle->node());
  world.Step(3);
  EXPECT_TRUE(hub.onUpdate.empty());
  EXPECT_FALSE(manager->node().activeSelf());
}

// The set-up component lives on a different node from the pop-up and the window, so a test can
// destroy it and leave the other two standing. The step at the end of the constructor runs its
// start with the fields already assigned.
class DebugConsole : public DevTools {
 protected:
  DebugConsole() {
    engine::Node& node = world.CreateNode("Console");
    popUp = &node.AddComponent<engine::devtools::LogConsolePopup>();
    window = &node.AddComponent<engine::devtools::LogConsoleWindow>();
    setup = &world.CreateWith<DebugSetUpDebugConsole>("ConsoleSetup");
    setup->popUp = popUp;
    setup->logManager = window;
    setup->autoOpenConsoleOnError = true;
    world.Step();
  }
  engine::devtools::LogConsolePopup* popUp = nullptr;
  engine::devtools::LogConsoleWindow* window = nullptr;
  DebugSetUpDebugConsole* setup = nullptr;
};

TEST_F(DebugConsole, StartsHiddenAndOpensByItselfOnlyForErrors) {
  EXPECT_FALSE(popUp->IsVisible());
  EXPECT_FALSE(window->IsVisible());
  struct Case {
    const char* kind;
    void (*write)();
    bool opens;
  };
  // The writers capture nothing, which lets the lambdas convert to plain function pointers.
  // LogCurrentException reads the exception being handled, so it has to be called from inside the
  // catch block.
  const Case cases[] = {
      {"log", [] { engine::Log::Info("plain"); }, false},
      {"warning", [] { engine::Log::Warning("careful"); }, false},
      {"assert", [] { engine::Log::Assert("broken"); }, false},
      {"exception",
       [] {
         try {
           throw std::runtime_error("thrown");
         } catch (...) {
           engine::LogCurrentException("source");
         }
       },
       false},
      {"error", [] { engine::Log::Error("failed"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Closing the console before each line keeps the rows independent. Without it, a console
    // opened by one row would still be open for the next.
    setup->SetDebugConsole(false);
    c.write();
    EXPECT_EQ(window->IsVisible(), c.opens);
    EXPECT_EQ(setup->isOn, c.opens);
  }
  // The flag is changed long after start and takes effect on the next error, so it has to be
  // looked up when a line arrives and not once at set-up.
  setup->autoOpenConsoleOnError = false;
  setup->SetDebugConsole(false);
  engine::Log::Error("failed");
  EXPECT_FALSE(window->IsVisible());
}

// The pop-up is shown by hand first, because turning the console on neither shows nor hides it,
// whereas turning it off must hide the pop-up together with the window.
TEST_F(DebugConsole, SetAndToggleShowTheWindowAndHideItWithThePopUp) {
  popUp->Show();
  setup->ToggleDebugConsole();
  EXPECT_TRUE(window->IsVisible());
  EXPECT_TRUE(popUp->IsVisible());
  setup->ToggleDebugConsole();
  EXPECT_FALSE(window->IsVisible());
  EXPECT_FALSE(popUp->IsVisible());
  EXPECT_FALSE(setup->isOn);
}

TEST_F(DebugConsole, NoLineReachesAConsoleThatIsGoneAndAMissingWindowIsOneError) {
  engine::Object::Destroy(&setup->node());
  world.Step();
  engine::Log::Error("after the console");  // would touch freed memory if still listening

  auto& bare = world.CreateWith<DebugSetUpDebugConsole>("BareSetup");
  bare.autoOpenConsoleOnError = true;
  world.Step();
  // With the log emptied, the count of 1 is the test's own line alone. An automatic opening that
  // complained about its missing window would make it 2.
  world.log().Clear();
  engine::Log::Error("with no window");  // no window to open, no line of its own
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
  // An explicit request does report the missing window, which takes the count from 1 to 2, and
  // isOn still records what was asked for.
  bare.SetDebugConsole(true);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(bare.isOn);
}

TEST_F(DevTools, FrameRateTextChangesOnlyWithTheWholeNumberAndClimbsOnePercentPerFrame) {
  auto& text = world.CreateWith<engine::Text>("FrameRate");
  text.SetText("stale");
  engine::Node& node = world.CreateNode("Counter");
  // The text has to be assigned before the counter is enabled, since enabling is what clears the
  // stale string.
  node.SetActive(false);
  auto& counter = node.AddComponent<FrameRateCounter>();
  counter._frameRateText = &text;
  node.SetActive(true);
  EXPECT_EQ(text.text(), "");

  // A frame lasts 1/72 s and the counter adds 0.001 s to it, so the unsmoothed rate is about 67.16
  // and not 72.
  const float instant = 1.0f / (1.0f / 72.0f + 0.001f);
  // The first frame is stepped outside the loop because it gives 0.01 * 67.16 = 0.67, whose whole
  // part 0 equals the number last shown. The text stays empty there, and the loop's comparison
  // with the printed integer would fail. The next frame gives 0.67 + 0.99 * 0.67 = 1.34 and writes
  // "1".
  world.Step();
  EXPECT_NEAR(counter.frameRate, 0.01f * instant, 1e-4f);
  EXPECT_EQ(text.text(), "") << "0 is what was shown";
  int changes = 0;
  std::string shown = text.text();
  float previous = counter.frameRate;
  for (int frame = 0; frame < 400; ++frame) {
    world.Step();
    EXPECT_NEAR(counter.frameRate, 0.01f * instant + 0.99f * previous, 1e-3f);
    previous = counter.frameRate;
    if (text.text() != shown) ++changes;
    shown = text.text();
    EXPECT_EQ(shown, std::to_string(static_cast<int>(counter.frameRate)));
  }
  // A frame adds at most 0.67, so no whole number is skipped and the changes add up to the last
  // one shown. After 401 frames the rate is about 67.16 * (1 - 0.99^401) = 65.97, which makes 65
  // changes.
  EXPECT_EQ(changes, static_cast<int>(counter.frameRate)) << "one change per whole number passed";

  node.SetActive(false);
  world.Step(2);
  EXPECT_EQ(counter.frameRate, previous) << "disabled, it is not counted";
}

TEST_F(DevTools, FrameRateChangeMarkIsClearedFiveSecondsAfterAChange) {
  auto& counter = world.CreateWith<FrameRateCounter>("Counter");
  // Starting at the steady value keeps the smoothing still, since 0.01 * r + 0.99 * r = r. The
  // shown number therefore changes once, from 0 to 67, and no later change can restart the five
  // seconds.
  counter.lastFrameRate = counter.frameRate = 1.0f / (1.0f / 72.0f + 0.001f);
  counter.lastFrameRateInt = 0;  // the first frame shows a new number
  world.Step();
  ASSERT_TRUE(counter._framerateHasChanged);
  // The mark is still set after 4.9 s and gone at 5.1 s, which puts the limit between the two
  // without depending on the exact frame.
  world.StepSeconds(4.9);
  EXPECT_TRUE(counter._framerateHasChanged);
  world.StepSeconds(0.2);
  EXPECT_FALSE(counter._framerateHasChanged);
}

// The cheats controller registers with the main menu's hub and the counter with the general one,
// so each hub holds one entry. Disabling has to take the entry out at once. The cheats are enabled
// again before being destroyed, so that removal on destruction is put to the test and not already
// done by the earlier disabling.
TEST_F(DevTools, HubStepsLeaveWithTheirComponents) {
  auto& menuHub = world.CreateWith<MainMenuUpdater>("MainMenuUpdater");
  auto& cheats = world.CreateWith<MainMenuCheatsController>("MainMenuCheats");
  auto& counter = world.CreateWith<FrameRateCounter>("Counter");
  world.Step();
  EXPECT_EQ(menuHub.onUpdate.size(), 1u);
  EXPECT_EQ(hub.onUpdate.size(), 1u);
  cheats.SetEnabled(false);
  EXPECT_TRUE(menuHub.onUpdate.empty());
  cheats.SetEnabled(true);
  engine::Object::Destroy(&cheats.node());
  engine::Object::Destroy(&counter.node());
  world.Step();
  EXPECT_TRUE(menuHub.onUpdate.empty());
  EXPECT_TRUE(hub.onUpdate.empty());
}

// The setting is read while the node is being activated, so a display that is switched off
// deactivates its own node before SetActive returns. The locator must hold the settings service
// before that, and a new node is made for each value.
TEST_F(DevTools, FrameRateDisplayIsActiveExactlyWhenTheSettingIsOn) {
  auto& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
  settings_testing::SettingsService& service = StartService();
  locator.Register(service);
  for (const bool on : {true, false}) {
    service.Settings()->showFramerate = on;
    engine::Node& node = world.CreateNode("FrameRate");
    node.SetActive(false);
    node.AddComponent<FrameRateDisplay>();
    node.SetActive(true);
    EXPECT_EQ(node.activeSelf(), on);
  }
}

TEST_F(DevTools, SystemInformationShowsDiagonalDensityAndPixels) {
  struct Case {
    engine::DeviceSettings device;
    const char* text;
  };
  // The first figure is the diagonal in inches as a whole number, not cut down: sqrt(1920² +
  // 1080²) / 400 = 5.5 is shown as 6, and 2560 / 264.5 = 9.7 as 10. The density keeps its
  // fraction.
  const Case cases[] = {
      {{.screenWidth = 1920, .screenHeight = 1080, .screenDpi = 400}, "ScreenDimensions: 6\nDPI: 400\nPixels:1920x1080\n"},
      {{.screenWidth = 2048, .screenHeight = 1536, .screenDpi = 264.5f}, "ScreenDimensions: 10\nDPI: 264.5\nPixels:2048x1536\n"},
  };
  for (const Case& c : cases) {
    UseDevice(c.device);
    auto& text = world.CreateWith<engine::Text>("Info");
    auto& info = world.CreateWith<SystemInformation>("SystemInformation");
    info.ScreenInformation = &text;
    world.Step();
    EXPECT_EQ(text.text(), c.text);
  }
}

TEST_F(DevTools, ActivationLoggerNamesTheNodeAtErrorLevel) {
  engine::Node& lamp = world.CreateNode("Lamp");
  // Adding the logger to a node that is already active enables it on the spot, which is why an
  // "activated" line comes before those of the two SetActive calls.
  lamp.AddComponent<EnableDisableLogger>();
  lamp.SetActive(false);
  lamp.SetActive(true);
  std::vector<std::string> lines;
  for (const auto& entry : world.log().entries)
    if (entry.level == engine::LogLevel::Error) lines.push_back(entry.message);
  EXPECT_EQ(lines, (std::vector<std::string>{"[RegisteredActivatable] Got activated Lamp",
                                             "[RegisteredActivatable] Got deactivated Lamp",
                                             "[RegisteredActivatable] Got activated Lamp"}));
}

TEST_F(DevTools, DebugServiceLogsTheBuildAndTheDevicesNineLinesAndGoesFullScreen) {
  const std::string info =
      "System Info\n"
      "CPU: Headless CPU [8 cores]\n"
      "RAM: 8192 MB\n"
      "Graphics API: Headless 1.0\n"
      "GPU: Headless GPU\n"
      "VRAM: 2048MB. Max texture size: 16384px. Shader level: 50\n"
      "Screen: 1920x1080@60Hz\n"
      "OS: Headless OS [Desktop]\n"
      "Device: Headless\n";
  EXPECT_EQ(Tarnwick::Services::DebugService::GetSystemInfo(), info);

  for (const bool vr : {false, true}) {
    SCOPED_TRACE(vr);
    // Each pass starts windowed, because the pass before has left the display full screen and the
    // check below would hold without InitService doing anything.
    engine::Display::SetResolution(1920, 1080, false);
    VR::OXR::enabled = vr;
    // The whole log is compared, line by line and in order, so it must hold only what this service
    // writes. The XR device line belongs between the platform line and the cheats line and is
    // there only with VR on.
    world.log().Clear();
    auto& service = world.CreateWith<Tarnwick::Services::DebugService>("DebugService");
    service.InitService();
    std::vector<std::string> lines;
    for (const auto& entry : world.log().entries) lines.push_back(entry.message);
    std::vector<std::string> expected{"I'm an Android app"};
    if (vr) expected.push_back("Loaded XR device: " + engine::xr::XRDisplay::loadedDeviceName());
    expected.insert(expected.end(), {"Cheats are disabled", "Build target is store for public", info});
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(engine::Display::fullScreen());
    EXPECT_EQ(engine::Display::currentResolution().width, 1920) << "only the flag changes";
  }
}

}  // namespace
}  // namespace Roadmoor
