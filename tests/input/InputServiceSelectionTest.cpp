// The input service with the user interface: entering selection groups, the one selection
// request applied after all updates, and the cursor and selected button that follow the
// navigation type.
#include <gtest/gtest.h>

#include <string>

#include "InputTestSupport.h"
#include "engine/core/Node.h"
#include "engine/input/Cursor.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/services/ServiceLocator.h"
#include "input/CursorUtil.h"
#include "input/InputService.h"
#include "ui/selection/SelectableGroup.h"

namespace Roadmoor::testing {
namespace {


// Reads the selection in its own late update, after the service's (made before it).
struct LateReader : engine::Component {
  // Adds one entry per frame, with "none" when there is no event system or nothing is selected, so
  // a test can match the list against the frames it has stepped.
  void LateUpdate() override {
    const auto* events = engine::EventSystem::current();
    const engine::Node* n = events ? events->currentSelectedGameObject() : nullptr;
    seen.push_back(n ? n->name() : "none");
  }
  std::vector<std::string> seen;
};

// Pushes a request for `target` in its update when armed.
struct Requester : engine::Component {
  // Clearing `target` after the push makes each arming good for a single request. `delay` keeps
  // its value until the test sets it again.
  void Update() override {
    if (target) service->PushNavigationRequest(target, delay);
    target = nullptr;
  }
  InputService* service = nullptr;
  engine::Selectable* target = nullptr;
  int delay = 0;
};

// Members are built in the order they are declared, so the world exists before the locator, event
// system and group created in it, and all of these exist before the constructor body makes the
// layer, the actions and the service.
class InputServiceSelection : public ::testing::Test {
 protected:
  InputServiceSelection() {
    // The flags are static and outlive a test, so a wish for the cursor left by an earlier test
    // would show up here unless it is cleared.
    for (bool* flag : {&CursorUtil::_isCursorVisibleAndUnlocked, &CursorUtil::_cursorState_UIManager,
                       &CursorUtil::_cursorState_Service, &CursorUtil::_cursorState_MainMenu})
      *flag = false;
    layer = &w.CreateWith<SpyMiddleware>("Layer");
    w.CreateWith<FakePlayerActions>("Actions");
    service = &w.CreateWith<InputService>("InputService");
    service->_gameInputPlatform = GameInputPlatform::MouseKeyboardGamepad;
    service->InitService();
    // Start-up takes frames. The limit of five keeps a service that never initialises from hanging
    // the test.
    for (int i = 0; i < 5 && !service->IsInitialized(); ++i) w.Step();
    locator.Register(*service);
    for (const char* name : {"First", "Second"}) {
      auto& button = w.CreateNode(name, &group.node());
      button.AddComponent<engine::RectTransform>();
      buttons.push_back(&button.AddComponent<engine::Selectable>());
    }
    // The group was made before it had any children, so it has to look for its selectables again
    // once both buttons exist.
    group.Rediscover(true, false);
  }
  // The selected group is static state. The destructor body runs before the members are destroyed,
  // so the group is still alive when it is left and no later test finds it selected.
  ~InputServiceSelection() override { SelectableGroup::ExitSelectedGroup(); }

  [[nodiscard]] std::string Selected() const {
    const engine::Node* n = events.currentSelectedGameObject();
    return n ? n->name() : "none";
  }
  // Raises the layer's event by hand in place of a real device. The listeners run within the call,
  // so effects that need no frame can be checked straight away.
  void Source(InputSource source) { layer->OnLastInputSourceChanged.Invoke(source); }

  engine::testing::HeadlessWorld w;
  Tarnwick::Services::ServiceLocator& locator = w.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
  SpyMiddleware* layer = nullptr;
  InputService* service = nullptr;
  engine::EventSystem& events = w.CreateWith<engine::EventSystem>("EventSystem");
  SelectableGroup& group = w.CreateWith<SelectableGroup>("Group");
  std::vector<engine::Selectable*> buttons;
};

TEST_F(InputServiceSelection, GamepadSelectsAButtonAndHidesTheCursorPointerShowsItOnlyWhenWanted) {
  Source(InputSource::Mouse);
  service->EnterSelectableGroup(&group, EnterFlags::None, 0);
  w.Step();
  EXPECT_EQ(SelectableGroup::SelectedGroup(), &group);
  EXPECT_EQ(Selected(), "none");
  EXPECT_FALSE(engine::Cursor::visible()) << "no requester wants the cursor";

  // The group is not entered again. It was entered under the mouse with nothing selected, and the
  // change to the gamepad alone makes the service pick First.
  Source(InputSource::Gamepad);
  w.Step();
  EXPECT_EQ(Selected(), "First");
  EXPECT_TRUE(buttons[0]->hasSelection());
  EXPECT_FALSE(engine::Cursor::visible());
  // The cursor needs both a requester and pointer navigation. The wish made here has no effect
  // while the gamepad is in use, and it shows the cursor as soon as the mouse is reported, without
  // a step.
  CursorUtil::SetCursorVisible_MainMenu(true);
  EXPECT_FALSE(engine::Cursor::visible());

  Source(InputSource::Mouse);
  EXPECT_TRUE(engine::Cursor::visible());
  EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
}

struct EnterCase {
  InputSource lastSource;
  bool forceInEditor;
  std::string selected;
};

class EnterGroup : public InputServiceSelection, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterGroup, SelectsAButtonOnlyForGamepadPlayers) {
  Source(GetParam().lastSource);
  service->_forceNavigationFocusInEditor = GetParam().forceInEditor;
  service->EnterSelectableGroup(&group, EnterFlags::None, 0);
  w.Step();
  EXPECT_EQ(Selected(), GetParam().selected);

  // Entering null leaves the current group. In the rows that had First selected this also has to
  // clear the selection, and in the others it has to stay empty.
  service->EnterSelectableGroup(nullptr, EnterFlags::None, 0);
  w.Step();
  EXPECT_EQ(SelectableGroup::SelectedGroup(), nullptr);
  EXPECT_EQ(Selected(), "none");
}

// Keyboard counts as gamepad navigation and Touch as pointer navigation. The last row differs from
// the first only in the forced focus, which is enough to select First with the mouse.
INSTANTIATE_TEST_SUITE_P(Players, EnterGroup,
                         ::testing::Values(EnterCase{InputSource::Mouse, false, "none"},
                                           EnterCase{InputSource::Touch, false, "none"},
                                           EnterCase{InputSource::Gamepad, false, "First"},
                                           EnterCase{InputSource::Keyboard, false, "First"},
                                           EnterCase{InputSource::Mouse, true, "First"}));

TEST_F(InputServiceSelection, AnEnteredGroupSelectsAgainOnlyWhenForced) {
  Source(InputSource::Gamepad);
  service->EnterSelectableGroup(&group, EnterFlags::None, 0);
  w.Step();
  // Second is selected and then cleared by a null request while the group stays entered, so the
  // loop below starts from an entered group with no selection.
  service->PushNavigationRequest(buttons[1], 0);
  w.Step();
  service->PushNavigationRequest(nullptr, 0);
  w.Step();
  // Entering again without flags selects nothing, and PreventSelect wins over ForceSelect.
  // ForceSelect alone brings back Second, the button selected last, not First. It has to come
  // last, because the selection it leaves would spoil the rows that expect "none".
  const std::vector<std::pair<EnterFlags, std::string>> enters{
      {EnterFlags::None, "none"},
      {EnterFlags::ForceSelect | EnterFlags::PreventSelect, "none"},
      {EnterFlags::ForceSelect, "Second"}};
  for (const auto& [flags, selected] : enters) {
    group.DefaultEnter(flags, 0);
    w.Step();
    EXPECT_EQ(Selected(), selected) << static_cast<int>(flags);
  }
  auto& other = w.CreateWith<SelectableGroup>("Other");
  other.DefaultEnter(EnterFlags::PreventSelect, 0);
  w.Step();
  EXPECT_EQ(SelectableGroup::SelectedGroup(), &other);
  EXPECT_EQ(Selected(), "none") << "leaving the first group cleared its selection";
}

TEST_F(InputServiceSelection, ARequestFromAnUpdateAppliesInThatFramesLateUpdate) {
  auto& requester = w.CreateWith<Requester>("Requester");
  auto& reader = w.CreateWith<LateReader>("Reader");
  requester.service = service;
  requester.target = buttons[1];
  w.Step();
  requester.target = buttons[0];
  requester.delay = 1;
  // With delay 0 the first frame already reads Second. The request with delay 1 leaves Second in
  // place for the second frame and gives First in the third, hence the three entries below.
  w.Step(2);
  EXPECT_EQ(reader.seen, (std::vector<std::string>{"Second", "Second", "First"}));
  EXPECT_TRUE(buttons[0]->hasSelection());
  EXPECT_FALSE(buttons[1]->hasSelection());

  // A service not yet started keeps its request.
  auto& idle = w.CreateWith<InputService>("Idle");
  idle.PushNavigationRequest(buttons[1], 0);
  w.Step();
  EXPECT_EQ(Selected(), "First");
}

TEST_F(InputServiceSelection, ADestroyedSelectableClearsTheSelectionAndAnEmptyClearIsSilent) {
  service->PushNavigationRequest(buttons[0], 0);
  w.Step();
  ASSERT_EQ(Selected(), "First");
  // The button is destroyed between the push and the step that applies the request. The result
  // must be an empty selection, neither Second nor the earlier First.
  service->PushNavigationRequest(buttons[1], 0);
  engine::Object::Destroy(&buttons[1]->node());
  w.Step();
  EXPECT_EQ(Selected(), "none");
  EXPECT_TRUE(w.log().Matching("Failed to deselect current EventSystem selection!").empty());
  // Nothing is selected by now, so this request has nothing to clear and must not log a failed
  // deselection.
  service->PushNavigationRequest(nullptr, 0);
  w.Step();
  EXPECT_TRUE(w.log().Matching("Failed to deselect current EventSystem selection!").empty());
}

}  // namespace
}  // namespace Roadmoor::testing
