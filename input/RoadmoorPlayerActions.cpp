/*
 * Groups the catalogue's actions, switches the groups by game mode and polls them, without knowing
 * how a back-end builds them. Constant tables name fields by member pointer; a
 * PlayerActionEnumeration pairs such tables with this object and reads the fields as it is walked,
 * and the enabling and polling methods loop over those walks. Init has to store the service before
 * SetupBindings, which takes its platform flags and device layer from it. SetupBindings then has
 * the back-end fill the fields that the other methods work on.
 */
#include "input/RoadmoorPlayerActions.h"

#include "engine/input/Input.h"
#include "framework/services/ServiceLocator.h"
#include "input/InputService.h"

namespace Roadmoor {
namespace {

using R = RoadmoorPlayerActions;
using Reader = PlayerActionEnumeration::Reader;

// The member pointer is a template argument, so each field gets a plain function of its own whose
// address fits a Reader in a constexpr table. Two-axis fields work too, as their pointer converts
// to IPlayerAction*. The field keeps ownership, and an empty field gives null.
template <auto Field>
IPlayerAction* Read(const R& actions) {
  return (actions.*Field).get();
}

// The four directions stand here, not the two-axis cameraLook that combines them, so enabling or
// polling the group works on each direction by itself.
constexpr Reader kLookAround[] = {&Read<&R::cameraLookRight>, &Read<&R::cameraLookLeft>,
                                  &Read<&R::cameraLookUp>,    &Read<&R::cameraLookDown>,
                                  &Read<&R::interaction>,     &Read<&R::switchCursorLock>};
constexpr Reader kPlayerChoice[] = {&Read<&R::playerChoiceUp>, &Read<&R::playerChoiceDown>,
                                    &Read<&R::playerChoiceSelect>};
constexpr Reader kMenu[] = {&Read<&R::cancel>, &Read<&R::pause>};
constexpr Reader kNavigation[] = {&Read<&R::navigationMoveLeft>, &Read<&R::navigationMoveRight>,
                                  &Read<&R::navigationMoveDown>, &Read<&R::navigationMoveUp>,
                                  &Read<&R::navigationSubmit>,   &Read<&R::navigationCancel>};
constexpr Reader kLookAt[] = {&Read<&R::lookAtRotateLeft>, &Read<&R::lookAtRotateRight>,
                              &Read<&R::lookAtRotateUp>, &Read<&R::lookAtRotateDown>,
                              &Read<&R::lookAtEnableRotation>};
// The pointer actions and xboxCheatAchievement are not listed, so SetGameInputMode leaves their
// enabled state as it was.
constexpr Reader kCheats[] = {&Read<&R::cheatsToggleCheatMenu>,
                              &Read<&R::cheatsToggleUI>,
                              &Read<&R::cheatsJumpToNextCheckpoint>,
                              &Read<&R::cheatsSkipNode>,
                              &Read<&R::cheatsFastForwardDriving>,
                              &Read<&R::cheatsCycleQualitySettings>,
                              &Read<&R::cheatsCycleFontScaling>,
                              &Read<&R::cheatsSwitchCamera1>,
                              &Read<&R::cheatsSwitchCamera2>,
                              &Read<&R::cheatsSwitchToNextCamera>,
                              &Read<&R::cheatsSwitchToPrevCamera>,
                              &Read<&R::cheatsPauseEditor>,
                              &Read<&R::cheatsIndex0>,
                              &Read<&R::cheatsIndex1>,
                              &Read<&R::cheatsIndex2>,
                              &Read<&R::cheatsIndex3>,
                              &Read<&R::cheatsIndex4>,
                              &Read<&R::cheatsIndex5>,
                              &Read<&R::cheatsIndex6>,
                              &Read<&R::cheatsIndex7>,
                              &Read<&R::cheatsIndex8>,
                              &Read<&R::cheatsIndex9>};
constexpr Reader kCheatPointer[] = {&Read<&R::cheatsPointerLeft>, &Read<&R::cheatsPointerRight>,
                                    &Read<&R::cheatsPointerUp>, &Read<&R::cheatsPointerDown>,
                                    &Read<&R::cheatsPointerClick>};
// Borrows actions from look-around, menu, navigation and look-at. An enumeration does not remove
// duplicates, so chaining this one with those groups visits the shared actions twice.
constexpr Reader kAnySkipInput[] = {&Read<&R::interaction>,
                                    &Read<&R::switchCursorLock>,
                                    &Read<&R::cancel>,
                                    &Read<&R::pause>,
                                    &Read<&R::navigationSubmit>,
                                    &Read<&R::navigationCancel>,
                                    &Read<&R::lookAtEnableRotation>};

// A new button field needs a row here and, if a mode should switch it, an entry in a group table
// above; nothing checks that the tables agree. The display name cannot be derived from the field
// name: switchCursorLock has Toggle Cursor Mode.
constexpr R::ButtonActionEntry kButtons[] = {
    {&R::cameraLookRight, "cameraLookRight", "Camera Look Right"},
    {&R::cameraLookLeft, "cameraLookLeft", "Camera Look Left"},
    {&R::cameraLookUp, "cameraLookUp", "Camera Look Up"},
    {&R::cameraLookDown, "cameraLookDown", "Camera Look Down"},
    {&R::interaction, "interaction", "Interaction"},
    {&R::switchCursorLock, "switchCursorLock", "Toggle Cursor Mode"},
    {&R::playerChoiceUp, "playerChoiceUp", "Player Choice Up"},
    {&R::playerChoiceDown, "playerChoiceDown", "Player Choice Down"},
    {&R::cancel, "cancel", "Cancel"},
    {&R::pause, "pause", "Pause"},
    {&R::navigationMoveLeft, "navigationMoveLeft", "Navigation Left"},
    {&R::navigationMoveRight, "navigationMoveRight", "Navigation Right"},
    {&R::navigationMoveDown, "navigationMoveDown", "Navigation Down"},
    {&R::navigationMoveUp, "navigationMoveUp", "Navigation Up"},
    {&R::navigationSubmit, "navigationSubmit", "Navigation Submit"},
    {&R::navigationCancel, "navigationCancel", "Navigation Cancel"},
    {&R::lookAtRotateLeft, "lookAtRotateLeft", "Look-at Left"},
    {&R::lookAtRotateRight, "lookAtRotateRight", "Look-at Right"},
    {&R::lookAtRotateUp, "lookAtRotateUp", "Look-at Up"},
    {&R::lookAtRotateDown, "lookAtRotateDown", "Look-at Down"},
    {&R::lookAtEnableRotation, "lookAtEnableRotation", "Look-at Enable Rotation"},
    {&R::cheatsToggleCheatMenu, "cheatsToggleCheatMenu", "Cheats Toggle Cheat Menu"},
    {&R::cheatsToggleUI, "cheatsToggleUI", "Cheats Toggle UI"},
    {&R::cheatsJumpToNextCheckpoint, "cheatsJumpToNextCheckpoint", "Cheats Jump To Next Checkpoint"},
    {&R::cheatsSkipNode, "cheatsSkipNode", "Cheats Skip Node"},
    {&R::cheatsFastForwardDriving, "cheatsFastForwardDriving", "Cheats Fast Forward Driving"},
    {&R::cheatsCycleQualitySettings, "cheatsCycleQualitySettings", "Cheats Quality Settings"},
    {&R::cheatsCycleFontScaling, "cheatsCycleFontScaling", "Cheats Font Scaling"},
    {&R::cheatsSwitchCamera1, "cheatsSwitchCamera1", "Cheats Switch Camera 1"},
    {&R::cheatsSwitchCamera2, "cheatsSwitchCamera2", "Cheats Switch Camera 2"},
    {&R::cheatsSwitchToNextCamera, "cheatsSwitchToNextCamera", "Cheats Switch To Next Camera"},
    {&R::cheatsSwitchToPrevCamera, "cheatsSwitchToPrevCamera", "Cheats Switch To Prev Camera"},
    {&R::cheatsPauseEditor, "cheatsPauseEditor", "Cheats Pause Editor"},
    {&R::cheatsIndex0, "cheatsIndex0", "Cheats Index 0"},
    {&R::cheatsIndex1, "cheatsIndex1", "Cheats Index 1"},
    {&R::cheatsIndex2, "cheatsIndex2", "Cheats Index 2"},
    {&R::cheatsIndex3, "cheatsIndex3", "Cheats Index 3"},
    {&R::cheatsIndex4, "cheatsIndex4", "Cheats Index 4"},
    {&R::cheatsIndex5, "cheatsIndex5", "Cheats Index 5"},
    {&R::cheatsIndex6, "cheatsIndex6", "Cheats Index 6"},
    {&R::cheatsIndex7, "cheatsIndex7", "Cheats Index 7"},
    {&R::cheatsIndex8, "cheatsIndex8", "Cheats Index 8"},
    {&R::cheatsIndex9, "cheatsIndex9", "Cheats Index 9"},
    {&R::cheatsPointerLeft, "cheatsPointerLeft", "Cheats Pointer Left"},
    {&R::cheatsPointerRight, "cheatsPointerRight", "Cheats Pointer Right"},
    {&R::cheatsPointerUp, "cheatsPointerUp", "Cheats Pointer Up"},
    {&R::cheatsPointerDown, "cheatsPointerDown", "Cheats Pointer Down"},
    {&R::cheatsPointerClick, "cheatsPointerClick", "Cheats Pointer Click"},
    {&R::genericSkipAction, "genericSkipAction", "Skip"},
    {&R::xboxLogin, "xboxLogin", "xbox Login"},
    {&R::xboxCheatAchievement, "xboxCheatAchievement", "xbox Cheat Achievement"},
    {&R::cheatsPointerScroll, "cheatsPointerScroll", "Cheats Pointer Scroll"},
    {&R::dummyNavigationMoveLeft, "dummyNavigationMoveLeft", "Dummy Navigation Left"},
    {&R::dummyNavigationMoveRight, "dummyNavigationMoveRight", "Dummy Navigation Right"},
    {&R::dummyNavigationMoveUp, "dummyNavigationMoveUp", "Dummy Navigation Up"},
    {&R::dummyNavigationMoveDown, "dummyNavigationMoveDown", "Dummy Navigation Down"},
    {&R::dummyNavigationSubmit, "dummyNavigationSubmit", "Dummy Navigation Submit"},
    {&R::dummyNavigationCancel, "dummyNavigationCancel", "Dummy Navigation Cancel"},
    {&R::deviceTypeChangeAction, "deviceTypeChangeAction", "Device Type Change"},
};

// For cameraLook, slot 0 is left, 1 right, 2 down and 3 up; swapping a pair would invert that
// axis. playerChoiceSelect has null in all four slots and so brings its own direction names; the
// fields playerChoiceUp and playerChoiceDown are not its parts. The other rows leave the names
// empty because their directions have rows in kButtons.
const R::TwoAxisActionEntry kTwoAxes[] = {
    {&R::playerChoiceSelect,
     "playerChoiceSelect",
     {nullptr, nullptr, nullptr, nullptr},
     {"Player Choice Select Left", "Player Choice Select Right", "Player Choice Select Down",
      "Player Choice Select Up"}},
    {&R::cameraLook,
     "cameraLook",
     {&R::cameraLookLeft, &R::cameraLookRight, &R::cameraLookDown, &R::cameraLookUp},
     {}},
    {&R::navigationMove,
     "navigationMove",
     {&R::navigationMoveLeft, &R::navigationMoveRight, &R::navigationMoveDown, &R::navigationMoveUp},
     {}},
    {&R::lookAtRotate,
     "lookAtRotate",
     {&R::lookAtRotateLeft, &R::lookAtRotateRight, &R::lookAtRotateDown, &R::lookAtRotateUp},
     {}},
    {&R::cheatsPointer,
     "cheatsPointer",
     {&R::cheatsPointerLeft, &R::cheatsPointerRight, &R::cheatsPointerDown, &R::cheatsPointerUp},
     {}},
    {&R::dummyNavigationMove,
     "dummyNavigationMove",
     {&R::dummyNavigationMoveLeft, &R::dummyNavigationMoveRight, &R::dummyNavigationMoveDown,
      &R::dummyNavigationMoveUp},
     {}},
};

// Look-around, player choice, menu, navigation, look-at, cheats, then xboxLogin; per mode.
constexpr bool kModeGroups[4][7] = {
    {false, false, true, true, false, true, true},     // Menu
    {false, false, true, true, true, true, false},     // LookAt
    {true, true, true, false, false, true, false},     // Gameplay
    {false, false, false, false, false, false, false}  // None
};

// Returns at the first action for which the query holds, so later ones are not asked. Empty fields
// are skipped, and an enumeration without actions gives false. Passing the query as a member
// pointer lets the IsPressed and WasPressed checks share this loop.
bool AnyOf(const PlayerActionEnumeration& actions, bool (IPlayerAction::*query)() const) {
  for (IPlayerAction* action : actions)
    if (action && (action->*query)()) return true;
  return false;
}

}  // namespace

std::span<const R::ButtonActionEntry> RoadmoorPlayerActions::ButtonActionTable() { return kButtons; }
std::span<const R::TwoAxisActionEntry> RoadmoorPlayerActions::TwoAxisActionTable() { return kTwoAxes; }

InputMiddleware* RoadmoorPlayerActions::inputMiddleware() const {
  return inputService ? inputService->InputMiddleware() : nullptr;
}

// Gives Auto without a service, so a caller cannot tell that case from a service that reports
// Auto.
GameInputPlatform RoadmoorPlayerActions::gameInputPlatform() const {
  return inputService ? inputService->GameInputPlatform() : GameInputPlatform::Auto;
}

const GameInputPlatformSupport& RoadmoorPlayerActions::platformSupport() const {
  // The result is a reference, so the fallback has to be static; an ordinary local would be gone
  // by the time the caller reads it.
  static const GameInputPlatformSupport none;
  return inputService ? inputService->GameInputPlatformSupport() : none;
}

// A back-end that overrides this has to call it or store the service itself, as the getters above
// depend on it. The service is stored first, so code reached from masterActionSet->Init() can
// already ask this object for it.
void RoadmoorPlayerActions::Init(InputService& service) {
  inputService = &service;
  if (masterActionSet) masterActionSet->Init();
}

void RoadmoorPlayerActions::SetupBindings() {
  // Comes first because it fills the fields, which are empty until then.
  CreateActions();
  AddSkipBindings();
  // The tests are independent: with just the gamepad and keyboard flags set, AddGamepadBindings
  // runs and then AddKeyboardBindings. With no service none of the six runs, while the skip
  // bindings are still added.
  const GameInputPlatformSupport& support = platformSupport();
  if (support.PlatformSupportsTouch) AddTouchBindings();
  if (support.PlatformSupportsMouse) AddMouseBindings();
  if (support.PlatformSupportsGamepad) AddGamepadBindings();
  if (support.PlatformSupportsKeyboard) AddKeyboardBindings();
  if (support.PlatformSupportsSiriRemote) AddSiriRemoteBindings();
  if (support.PlatformSupportsXRController) AddXRControllerBindings();
  FinalizeBindings();
  // Comes after CreateActions so that the navigation fields are filled when they are handed over;
  // without a device layer the step is skipped.
  if (InputMiddleware* middleware = inputMiddleware())
    middleware->SetNavigationActions(navigationMove, navigationSubmit, navigationCancel);
}

// Replaces the pointer from Init with what the locator returns now, or null when there is no
// locator, before the set is stopped. From then on the getters above follow the new value.
void RoadmoorPlayerActions::Deinit() {
  auto* locator = Tarnwick::Services::ServiceLocator::Instance();
  inputService = locator ? locator->GetService<InputService>() : nullptr;
  if (masterActionSet) masterActionSet->Deinit();
}

void RoadmoorPlayerActions::SetGameInputMode(GameInputMode gameInputMode) {
  // The number is used as the row of kModeGroups, so GameInputMode has to number Menu 0, LookAt 1,
  // Gameplay 2 and None 3. The range test keeps other values from indexing outside the table.
  const int mode = static_cast<int>(gameInputMode);
  if (mode < 0 || mode > 3) return;
  const bool* on = kModeGroups[mode];
  // Each call sets all the groups below on or off, so a feature's own change to one of these
  // actions lasts only until the next call. For Gameplay, row 2, look-around, player choice, menu
  // and cheats go on, while navigation, look-at and xboxLogin go off. The groups share no action,
  // so none undoes another.
  EnableActions(on[0], {EnumerateLookAroundActions()});
  EnableActions(on[1], {EnumeratePlayerChoiceActions()});
  EnableActions(on[2], {EnumerateMenuActions()});
  EnableActions(on[3], {EnumerateNavigationActions()});
  EnableActions(on[4], {EnumerateLookAtActions()});
  EnableActions(on[5], {EnumerateCheatActions()});
  EnableActions(on[6], {xboxLogin.get()});
}

// This and the enumerators after it return a view bound to this object, which must outlive it.
// Fields are read during the walk, so one replaced later is seen on the next walk.
PlayerActionEnumeration RoadmoorPlayerActions::EnumerateLookAroundActions() const {
  return {*this, kLookAround};
}
PlayerActionEnumeration RoadmoorPlayerActions::EnumeratePlayerChoiceActions() const {
  return {*this, kPlayerChoice};
}
PlayerActionEnumeration RoadmoorPlayerActions::EnumerateMenuActions() const { return {*this, kMenu}; }
PlayerActionEnumeration RoadmoorPlayerActions::EnumerateNavigationActions() const {
  return {*this, kNavigation};
}
PlayerActionEnumeration RoadmoorPlayerActions::EnumerateLookAtActions() const { return {*this, kLookAt}; }
PlayerActionEnumeration RoadmoorPlayerActions::EnumerateCheatActions() const { return {*this, kCheats}; }
PlayerActionEnumeration RoadmoorPlayerActions::EnumerateCheatPointerActions() const {
  return {*this, kCheatPointer};
}
PlayerActionEnumeration RoadmoorPlayerActions::EnumerateAnySkipInput() const {
  return {*this, kAnySkipInput};
}

// With menu and navigation set, the walk gives cancel, pause, then the six navigation actions;
// with no flag set it is empty. At most five groups are added, which stays below kMaxGroups (8),
// beyond which Then drops a group.
PlayerActionEnumeration RoadmoorPlayerActions::EnumerateActions(bool lookAround, bool playerChoice, bool menu,
                                                                bool navigation, bool lookAt, bool /*cheats*/,
                                                                bool /*cheatsPointer*/) const {
  PlayerActionEnumeration chain(*this);
  if (lookAround) chain.Then(kLookAround);
  if (playerChoice) chain.Then(kPlayerChoice);
  if (menu) chain.Then(kMenu);
  if (navigation) chain.Then(kNavigation);
  if (lookAt) chain.Then(kLookAt);
  return chain;
}

void RoadmoorPlayerActions::EnableActions(bool state, std::initializer_list<IPlayerAction*> actions) {
  if (!masterActionSet) return;
  for (IPlayerAction* action : actions) masterActionSet->EnablePlayerAction(action, state);
}

// The iterators point back at the views, which the initializer list keeps alive until the call
// ends. Without a master set nothing is switched.
void RoadmoorPlayerActions::EnableActions(bool state,
                                          std::initializer_list<PlayerActionEnumeration> enumerators) {
  if (!masterActionSet) return;
  for (const PlayerActionEnumeration& actions : enumerators)
    for (IPlayerAction* action : actions) masterActionSet->EnablePlayerAction(action, state);
}

// Asks up to 22 actions: 6 look-around, 3 player choice, 2 menu, 6 navigation and 5 look-at. The
// braces select the static overload below.
bool RoadmoorPlayerActions::IsAnyInputPresent() const {
  return IsAnyInputPresent({EnumerateActions(true, true, true, true, true, false, false)});
}

bool RoadmoorPlayerActions::IsAnyInputPresent(std::initializer_list<PlayerActionEnumeration> enumerators) {
  for (const PlayerActionEnumeration& actions : enumerators)
    if (AnyOf(actions, &IPlayerAction::IsPressed)) return true;
  return false;
}

bool RoadmoorPlayerActions::WasAnyInputPressed(std::initializer_list<PlayerActionEnumeration> enumerators) {
  for (const PlayerActionEnumeration& actions : enumerators)
    if (AnyOf(actions, &IPlayerAction::WasPressed)) return true;
  return false;
}

// Covers submit and cancel as well as the four moves; the two-axis navigationMove is not asked.
bool RoadmoorPlayerActions::WasAnyNavigationInputPressed() const {
  return WasAnyInputPressed({EnumerateNavigationActions()});
}

// The engine is asked directly, so a key counts even when the mode has switched the actions off.
// genericSkipAction is consulted only if that gives false, and an empty one counts as not pressed.
bool RoadmoorPlayerActions::WasSkipInputPressed() const {
  return engine::Input::anyKeyDown() || (genericSkipAction && genericSkipAction->WasPressed());
}

}  // namespace Roadmoor
