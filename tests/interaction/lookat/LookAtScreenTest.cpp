// The look-at screen: its buttons by interaction index, the back button and cancel, the
// item's hand-over, icons by screen shape, the rotation hint, the subject's sounds, the real
// object hidden beside its copy in VR, and the screen's test component.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/settings/SettingsData.h"
#include "framework/settings/SettingsService.h"
#include "interaction/InteractionIconList.h"
#include "interaction/RegisteredActivateable.h"
#include "interaction/lookat/LookAtCallTest.h"
#include "interaction/lookat/UILookAtController.h"
#include "narrative/NarrativeSystemManager.h"
#include "tests/interaction/InteractableRide.h"
#include "tests/interaction/lookat/LookAtInput.h"

namespace Roadmoor::testing {
namespace {

// Wires a look-at screen into the ride's user interface and drives it through DisplayLookAt,
// button clicks, cancel and frame steps. DisplayLookAt fills the buttons at once, while a push or
// pop needs some world steps before the menu history shows it. Later changes to the subject or its
// request reach the buttons through ConfigureScreen. The screen tests call ui->Init first, so
// settings, platform and input stubs it depends on are prepared before that. The screen size
// belongs to the application and not to one test, which is why the fixture's destructor sets it
// back to 1920 by 1080.
void UseScreen(int width, int height) {
  std::string error;
  // ASSERT_TRUE returns from this helper alone, so after a failed configuration the calling test
  // runs on with the failure recorded.
  ASSERT_TRUE(engine::Application::Configure(
      {.commandLine = {"roadmoor", "--data-dir", std::filesystem::temp_directory_path().string()},
       .device = {.screenWidth = width, .screenHeight = height}},
      error))
      << error;
}

// A screen with three buttons (each with a label and an icon), a back button, a title, both
// hints and a display, held by the ride's user interface. Each test runs the manager's Init,
// which initialises the screen.
class LookAtScreenTest : public InteractableRide {
 protected:
  // The screen is off while its parts are attached, and initialising it is left to the manager's
  // Init. The icon list knows the single name Default, so a test that wants an icon has to use
  // that interaction.
  LookAtScreenTest() {
    screen.SetActive(false);
    for (int i = 0; i < 3; ++i) {
      engine::Node& node = world.CreateNode("Button" + std::to_string(i), &screen);
      world.CreateNode("Label", &node).AddComponent<engine::Text>();
      world.CreateNode("Icon", &node).AddComponent<engine::Image>();
      controller.buttons.interactionButtons.emplace_back(&node.AddComponent<engine::Button>());
    }
    icons->interactions = {{"Default", sprite}};
    controller.buttons.interactionIconList = icons;
    controller.cancel.backButton = &world.CreateNode("Back", &screen).AddComponent<engine::Button>();
    controller.visibility.canvasGroup = &world.CreateNode("Canvas", &screen).AddComponent<engine::CanvasGroup>();
    controller.title.titleText = &world.CreateNode("Title", &screen).AddComponent<engine::Text>();
    controller.rotationHint._rotationHintMouse = &world.CreateNode("HintMouse", &screen);
    controller.rotationHint._rotationHintNavigation = &world.CreateNode("HintNavigation", &screen);
    engine::Node& displayNode = world.CreateNode("Display", &screen);
    controller.itemDisplayController = &displayNode.AddComponent<UILookAtItemDisplay>();
    controller.itemDisplayController->objectContainer = &world.CreateNode("Container", &displayNode);
    ui->lookAtController = &controller;
  }
  ~LookAtScreenTest() override { UseScreen(1920, 1080); }

  // An interactable "Box" with these interactions, all enabled.
  RegisteredInteractable& Box(const std::vector<std::string>& names) {
    engine::Node& node = world.CreateNode("Box");
    node.SetActive(false);
    auto& box = node.AddComponent<RegisteredInteractable>();
    for (const std::string& name : names) box._interactions.push_back({name});
    node.SetActive(true);
    return box;
  }
  // Each button's label, or "off".
  [[nodiscard]] std::vector<std::string> Buttons() const {
    // The label is searched with true, which takes in inactive nodes, because the screen itself
    // may still be off when a test reads it.
    std::vector<std::string> shown;
    for (const auto& button : controller.buttons.interactionButtons)
      shown.push_back(button->node().activeSelf() ? button->node().GetComponentInChildren<engine::Text>(true)->text()
                                                  : "off");
    return shown;
  }
  [[nodiscard]] engine::Image& Icon(int i) const {
    return *controller.buttons.interactionButtons[static_cast<std::size_t>(i)]
                ->node()
                .GetComponentInChildren<engine::Image>(true);
  }
  [[nodiscard]] bool BackShown() const { return controller.cancel.backButton->node().activeSelf(); }
  [[nodiscard]] std::size_t Menus() const { return ui->ScreenHistory().Screens.size(); }

  LookAtInput input{world};
  engine::Node& screen = world.CreateNode("LookAtScreen");
  UILookAtController& controller = screen.AddComponent<UILookAtController>();
  std::shared_ptr<InteractionIconList> icons = std::make_shared<InteractionIconList>();
  std::shared_ptr<engine::Sprite> sprite = std::make_shared<engine::Sprite>();
};

struct ButtonCase {
  const char* name;
  std::vector<std::string> interactions;
  std::vector<std::string> buttons;
};

class LookAtButtons : public LookAtScreenTest, public ::testing::WithParamInterface<ButtonCase> {};

// Inspect leaves its own button off and the others do not move up: with Inspect, A, B the label
// Box.A stands on the second button. A fourth interaction finds no button and is dropped, and
// buttons without an interaction are off.
TEST_P(LookAtButtons, EachInteractionKeepsItsIndexAndInspectGetsNone) {
  ui->Init();
  ui->DisplayLookAt(Box(GetParam().interactions));
  EXPECT_EQ(Buttons(), GetParam().buttons);
  EXPECT_EQ(controller.title.titleText->text(), "Box") << "no translation: the node's name";
  world.Step(2);
  EXPECT_EQ(ui->TopMenu(), &controller) << "the manager hands the interactable over and the screen pushes itself";
}

INSTANTIATE_TEST_SUITE_P(
    Orders, LookAtButtons,
    ::testing::Values(ButtonCase{"InspectFirst", {"Inspect", "A", "B"}, {"off", "Box.A", "Box.B"}},
                      ButtonCase{"InspectBetween", {"A", "Inspect", "B"}, {"Box.A", "off", "Box.B"}},
                      ButtonCase{"MoreThanButtons", {"A", "B", "C", "D"}, {"Box.A", "Box.B", "Box.C"}},
                      ButtonCase{"None", {}, {"off", "off", "off"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A cancel button held down for the frame the test gives the manager.
struct HeldCancel : StubAction {
  // Reports a press on each query while the flag is set, not just once, so a test has to lower it
  // after the frame it wants.
  [[nodiscard]] bool WasPressed() const override { return pressed; }
};

struct CancelCase {
  const char* name;
  bool unskipable;
  bool backShown;
  bool cancelPops;
};

class LookAtCancel : public LookAtScreenTest, public ::testing::WithParamInterface<CancelCase> {};

// The stub replaces the cancel action before Init. The unskipable flag sits on the second
// interaction, so it is not just the first one that can take cancel away.
TEST_P(LookAtCancel, AnUnskippableInteractionTakesTheBackButtonAndCancelAway) {
  const CancelCase& c = GetParam();
  auto cancel = std::make_shared<HeldCancel>();
  input.actions.cancel = cancel;
  ui->Init();
  RegisteredInteractable& box = Box({"Open", "Close"});
  box._interactions[1].unskipable = c.unskipable;
  ui->DisplayLookAt(box);
  world.Step(2);
  ASSERT_EQ(Menus(), 1u);
  EXPECT_EQ(BackShown(), c.backShown);
  EXPECT_EQ(controller.isDisablingCancel(), !c.backShown);

  // OnUpdate is called directly to give the manager one frame with cancel held; the flag drops
  // before the world steps, so those frames cannot read a second press.
  cancel->pressed = true;
  ui->OnUpdate();
  cancel->pressed = false;
  world.Step(2);
  EXPECT_EQ(Menus(), c.cancelPops ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Interactions, LookAtCancel,
                         ::testing::Values(CancelCase{"Skippable", false, true, true},
                                           CancelCase{"Unskippable", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LookAtScreenTest, TheBackButtonPopsOnlyWhileCancelIsAllowed) {
  ui->Init();
  RegisteredInteractable& box = Box({"Open", "Close"});
  box._interactions[1].unskipable = true;
  ui->DisplayLookAt(box);
  world.Step(2);
  // The screen has hidden the button, so the test shows it by hand: the click must be refused
  // because cancel is disabled, not because the button is off.
  controller.cancel.backButton->node().SetActive(true);
  controller.cancel.backButton->Click();
  world.Step(2);
  EXPECT_EQ(Menus(), 1u) << "the back button no longer pops";

  // ConfigureScreen reads the flag again, so the open screen gets its back button without being
  // shown anew.
  box._interactions[1].unskipable = false;
  controller.ConfigureScreen();
  EXPECT_TRUE(BackShown());
  controller.cancel.backButton->Click();
  world.Step(2);
  EXPECT_EQ(Menus(), 0u);
}

// Without a request the item has no buttons and can be left freely. A request for the same key
// puts its text on the first button once ConfigureScreen runs, and its final argument, true, takes
// cancel away.
TEST_F(LookAtScreenTest, AnItemShowsTheHandOverOnlyWhileRequested) {
  ui->Init();
  auto item = std::make_shared<InventoryItem>();
  item->itemKey = "Key";
  ui->DisplayLookAt(item);
  EXPECT_EQ(Buttons(), (std::vector<std::string>{"off", "off", "off"}));
  EXPECT_FALSE(controller.isDisablingCancel());
  EXPECT_TRUE(BackShown());
  world.Step(2);
  ASSERT_EQ(Menus(), 1u);

  int handedOver = 0;
  hub->inventoryItemRequestHandler.RequestItem("Key", "Show to Driver", Cindervale::LocaKey::Create("Show to Driver"),
                                               IntentoryItemRequestHandler::Callback([&] { ++handedOver; }), true);
  controller.ConfigureScreen();
  EXPECT_EQ(Buttons(), (std::vector<std::string>{"Show to Driver", "off", "off"}));
  EXPECT_TRUE(controller.isDisablingCancel()) << "the request is unskippable";
  controller.buttons.interactionButtons[0]->Click();
  EXPECT_EQ(handedOver, 1);
  // Closing takes some frames, and the count is read again afterwards to show that it does not run
  // the callback a second time.
  world.Step(4);
  EXPECT_EQ(Menus(), 0u) << "every menu closes after a press";
  EXPECT_EQ(handedOver, 1);
}

TEST_F(LookAtScreenTest, NarrowScreensShowTheButtonsWithoutIcons) {
  ui->Init();
  RegisteredInteractable& box = Box({"Default"});
  // 1280 by 960 is a ratio of 1.33 and 1920 by 1080 one of 1.78. The size changes after Init, so
  // the shape has to be read when the subject is shown.
  UseScreen(1280, 960);
  ui->DisplayLookAt(box);
  EXPECT_EQ(Icon(0).color.a, 0.0f);
  EXPECT_FALSE(Icon(0).sprite);
  world.Step(2);
  UseScreen(1920, 1080);
  // The narrow pass left the alpha at 0; it is set to 1 here so the last check shows that a wide
  // screen keeps it.
  Icon(0).color = engine::Color(1, 1, 1, 1);
  controller.ConfigureScreen();
  EXPECT_EQ(Icon(0).sprite, sprite);
  EXPECT_EQ(Icon(0).color.a, 1.0f);
}

struct HintCase {
  const char* name;
  int fontScaleIdx;
  bool navigationPlatform;
  bool mouseHint, navigationHint;
};

class RotationHint : public LookAtScreenTest, public ::testing::WithParamInterface<HintCase> {};

// Index 5 counts as normal and 6 as enlarged, which hides both hints; otherwise the platform picks
// one of the two. The settings are registered before Init, because the hints are checked right
// after it with no subject shown.
TEST_P(RotationHint, ShownOnlyForTextThatIsNotEnlarged) {
  const HintCase& c = GetParam();
  auto& settings = world.CreateWith<Tarnwick::Persistence::SettingsService>("Settings");
  settings.settingsData = std::make_shared<Tarnwick::Persistence::SettingsData>();
  settings.settingsData->Init(Tarnwick::Persistence::DeviceCapabilities());
  settings.settingsData->GetDeviceScreenSettings().fontScaleIdx = c.fontScaleIdx;
  input.locator.Register(settings);
  input.service.platformSupport.PlatformRequiresNavigation = c.navigationPlatform;
  ui->Init();
  EXPECT_EQ(controller.rotationHint._rotationHintMouse->activeSelf(), c.mouseHint);
  EXPECT_EQ(controller.rotationHint._rotationHintNavigation->activeSelf(), c.navigationHint);
}

INSTANTIATE_TEST_SUITE_P(Scales, RotationHint,
                         ::testing::Values(HintCase{"NormalMouse", 5, false, true, false},
                                           HintCase{"NormalNavigation", 5, true, false, true},
                                           HintCase{"Enlarged", 6, false, false, false},
                                           HintCase{"EnlargedNavigation", 6, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The back button plays the subject's exit sound, so the subject has to outlast the pop. A press
// on Open plays that interaction's own sound instead, and the exit sound must then stay silent, or
// both would be heard.
TEST_F(LookAtScreenTest, TheExitSoundIsTheShownSubjectsUnlessTheInteractionHasItsOwn) {
  ui->Init();
  RegisteredInteractable& window = Window([](RegisteredInteractable& w) {
    w._enterLookAtSoundEvent = "event:/car/window_look";
    w._exitLookAtSoundEvent = "event:/car/crank";
  });
  ui->DisplayLookAt(window);
  world.Step(2);
  EXPECT_EQ(Playing(), std::vector<std::string>{"event:/car/window_look"});
  controller.cancel.backButton->Click();
  world.Step(2);
  EXPECT_EQ(Playing(), std::vector<std::string>{"event:/car/crank"}) << "the subject stays current after the pop";

  ui->DisplayLookAt(window);
  world.Step(2);
  controller.buttons.interactionButtons[0]->Click();  // "Open", with a sound of its own
  world.Step(4);
  EXPECT_EQ(Menus(), 0u);
  controller.OnPop();
  EXPECT_EQ(Playing(), std::vector<std::string>{"event:/car/window_open"}) << "the object's exit sound is silenced";
}

class VRLookAtScreenTest : public LookAtScreenTest {
 protected:
  // Runs after the base fixture is built but before a test calls Init, so the screen initialises
  // in VR mode.
  VRLookAtScreenTest() { VR::OXR::enabled = true; }
};

TEST_F(VRLookAtScreenTest, ShowingWithoutASubjectWarnsAndPushesMakeOneMenuLight) {
  ui->Init();
  // Show runs here without DisplayLookAt, so there is no subject; the screen must log that and
  // still be able to hide.
  controller.Show();
  EXPECT_TRUE(world.log().Contains("lookAtModeConfig is null, which it shouldn't be."));
  controller.Hide();

  ui->DisplayLookAt(Box({"Take"}));
  world.Step(2);
  // The light is kept by the manager and not by the screen, so the second push has to find the
  // same node.
  engine::Node* light = ui->lightingController.light.Get();
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->name(), "LookAtLight");
  controller.PopMenu();
  world.Step(2);
  ui->DisplayLookAt(Box({"Take"}));
  world.Step(2);
  EXPECT_EQ(ui->lightingController.light.Get(), light);
}

// Whether the real object comes back when the screen hides: only when the showing switched
// it off and, for an activateable, only while that reads active.
struct ComeBackCase {
  const char* name;
  bool activateable;
  bool offBeforeShow;
  bool pickedUp;  // the activateable switched off while shown
  bool onAfterHide;
};

class VRRealObject : public VRLookAtScreenTest, public ::testing::WithParamInterface<ComeBackCase> {};

// The screen may bring back just what it switched off itself: AlreadyOff was off before, so it
// stays off. An activateable's state is read when the screen hides, so PickedUp, whose state
// turned false meanwhile, stays off as well.
TEST_P(VRRealObject, HidesBesideItsCopyAndComesBackOnlyWhenItShould) {
  const ComeBackCase& c = GetParam();
  ui->Init();
  RegisteredInteractable& box = Box({"Take"});
  RegisteredActivateable* activateable = c.activateable ? &box.node().AddComponent<RegisteredActivateable>() : nullptr;
  if (c.offBeforeShow) box.node().SetActive(false);
  ui->DisplayLookAt(box);
  world.Step(2);
  ASSERT_EQ(ui->TopMenu(), &controller);
  EXPECT_FALSE(box.node().activeSelf());
  // A case may set pickedUp only together with activateable, since the pointer is null otherwise.
  if (c.pickedUp) activateable->currentState = false;
  controller.PopMenu();
  world.Step(2);
  EXPECT_EQ(box.node().activeSelf(), c.onAfterHide);
}

INSTANTIATE_TEST_SUITE_P(Cases, VRRealObject,
                         ::testing::Values(ComeBackCase{"Plain", false, false, false, true},
                                           ComeBackCase{"ActiveActivateable", true, false, false, true},
                                           ComeBackCase{"PickedUp", true, false, true, false},
                                           ComeBackCase{"AlreadyOff", false, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ActivateLookAtEvent writes nothing by itself; the line appears when the event is invoked, and
// one raise writes it once.
TEST(LookAtCallTest, WritesItsLineOnlyWhenItsEventIsRaised) {
  engine::testing::HeadlessWorld w;
  auto& test = w.CreateWith<LookAtCallTest>("Test");
  w.Step();
  test.ActivateLookAtEvent();
  EXPECT_FALSE(w.log().Contains("The player looked at the desired object"));
  test.onLookAt.Invoke();
  EXPECT_EQ(w.log().Matching("The player looked at the desired object").size(), 1u);
}

}  // namespace
}  // namespace Roadmoor::testing
