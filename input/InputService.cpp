/*
 * Brings up the device layer and the action catalogue in one routine, then runs on two inputs: the
 * per-frame poll of the navigation actions, which becomes events, and the layer's source
 * notification, which becomes a navigation type. That type steers the cursor and decides whether
 * entering a group may select a button. Update and LateUpdate do nothing until the routine has set
 * isInitialized; Close lets the layer finish before it detaches from it.
 */
#include "input/InputService.h"

#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/data/NodeTemplate.h"
#include "engine/data/SceneManager.h"
#include "framework/logging/Dbg.h"
#include "input/CursorUtil.h"
#include "input/GameInputPlatformExtensions.h"
#include "input/RoadmoorPlayerActions.h"
#include "input/dummy/InputMiddleware_Dummy.h"
#include "input/dummy/RoadmoorPlayerActions_Dummy.h"
#include "ui/selection/SelectableGroup.h"

namespace Roadmoor {
namespace {

engine::Routine SetAwoken() {
  InputService::isAwoken = true;
  co_return;
}

// An action the catalogue leaves null counts as not pressed.
template <class A>
bool Pressed(const A& action) {
  return action && action->WasPressed();
}
template <class A>
bool Released(const A& action) {
  return action && action->WasReleased();
}

}  // namespace

RoadmoorPlayerActions* InputService::PlayerActions() const { return playerActions.Get(); }

void InputService::SetPlayerActions(RoadmoorPlayerActions* actions) { playerActions = actions; }

InputSource InputService::LastInputType() const {
  return inputMiddleware ? inputMiddleware->LastInputSource : InputSource::Unknown;
}

void InputService::Start() { StartRoutine(SetAwoken()); }

void InputService::InitService() { StartRoutine(InitServiceRoutine()); }

// Never returns null: when the scenes hold no layer and the template is missing, fails to
// instantiate or lacks the component, an error is logged and a dummy is added under this service's
// node. The start-up routine relies on that and uses the result unchecked.
template <class Layer, class Dummy>
Layer* InputService::FindOrCreate(const std::shared_ptr<engine::NodeTemplate>& original, const char* kind) {
  if (auto* found = engine::SceneManager::FindObjectOfType<Layer>()) return found;
  if (original) {
    if (engine::Node* made = engine::SceneManager::Instantiate(*original, &node()))
      if (auto* layer = made->GetComponent<Layer>()) return layer;
  }
  Tarnwick::Dbg::LogError(std::string("[Input] No ") + kind +
                          " in the loaded scenes nor in its template; using the dummy");
  return &engine::Node::Create(std::string(kind) + "_Dummy", &node()).AddComponent<Dummy>();
}

engine::Routine InputService::InitServiceRoutine() {
  inputMiddleware = FindOrCreate<Roadmoor::InputMiddleware, InputMiddleware_Dummy>(inputMiddlewareTemplate,
                                                                                   "InputMiddleware");
  playerActions = FindOrCreate<RoadmoorPlayerActions, RoadmoorPlayerActions_Dummy>(playerActionsTemplate,
                                                                                   "RoadmoorPlayerActions");
  // The layer has to be ready before the catalogue sets up its bindings, so the routine waits
  // here.
  co_await inputMiddleware->Init();

  // Auto has no row in the support table, so it is resolved before the flags are read from it.
  _gameInputPlatform = GameInputPlatformExtensions::DetermineCurrentPlatform(_gameInputPlatform);
  platformSupport.Init(_gameInputPlatform);

  playerActions->Init(*this);
  playerActions->SetupBindings();

  // TouchGamepad, for example, turns touch on, mouse and navigation off, and withdraws cursor
  // support, which locks and hides the cursor.
  inputMiddleware->EnableTouch(platformSupport.PlatformSupportsTouch);
  inputMiddleware->EnableMouse(platformSupport.PlatformSupportsMouse);
  inputMiddleware->EnableNavigation(!platformSupport.PlatformSupportsTouch);
  inputMiddleware->OnLastInputSourceChanged += {this, &InputService::OnLastInputSourceChanged};
  CursorUtil::SetCursorSupport(platformSupport.PlatformSupportsMouse);

  SetGameInputMode(GameInputMode::Menu);
  if (forceOnlyOneEventSystem) ForceMiddlewareEventSystemActive();

  // Listeners run while isInitialized is still false.
  initFinished.Invoke(this, true);
  isInitialized = true;
}

void InputService::Close() {
  if (inputMiddleware) {
    // Steps the closing routine to its end within this call, so the layer has finished before the
    // catalogue is shut down.
    engine::StepToEnd(*this, inputMiddleware->Deinit());
    inputMiddleware->OnLastInputSourceChanged -= {this, &InputService::OnLastInputSourceChanged};
  }
  if (playerActions) playerActions->Deinit();
}

void InputService::Update() {
  if (!isInitialized) return;
  UpdateNavigation();
  if (inputMiddleware) inputMiddleware->UpdateState();
}

void InputService::LateUpdate() {
  if (isInitialized) navigationRequestHandler.ApplyNavigationRequest();
}

void InputService::UpdateNavigation() {
  if (!inputMiddleware || !inputMiddleware->IsNavigationEnabled || !playerActions) return;
  const auto& a = *playerActions;
  // With a combined button, pause counts as cancel as well; both going down in one frame still
  // raise a single event.
  const bool combined = platformSupport.PlatformRequiresCombinedCancelPauseButton;
  if (Pressed(a.navigationMove)) onNavigationMovePressed.Invoke();
  if (Released(a.navigationMove)) onNavigationMoveReleased.Invoke();
  if (Pressed(a.navigationSubmit)) onNavigationSubmitPressed.Invoke();
  if (Released(a.navigationSubmit)) onNavigationSubmitReleased.Invoke();
  if (Pressed(a.navigationCancel) || (combined && Pressed(a.pause))) onNavigationCancelPressed.Invoke();
  if (Released(a.navigationCancel) || (combined && Released(a.pause))) onNavigationCancelReleased.Invoke();
}

void InputService::SetGameInputMode(GameInputMode gameInputMode) {
  if (playerActions) playerActions->SetGameInputMode(gameInputMode);
}

void InputService::EnterSelectableGroup(SelectableGroup* selectableGroup, EnterFlags extraFlags,
                                        int frameDelay) {
  if (!selectableGroup) {
    SelectableGroup::ExitSelectedGroup();
    return;
  }
  // NavigationType::None, the state before any source is reported, also enters without a
  // selection.
  if (lastNavigationType != NavigationType::Gamepad && !_forceNavigationFocusInEditor)
    extraFlags |= EnterFlags::PreventSelect;
  selectableGroup->DefaultEnter(extraFlags, frameDelay);
}

void InputService::PushNavigationRequest(engine::Selectable* selectable, int frameDelay) {
  navigationRequestHandler.PushNavigationRequest(selectable, frameDelay);
}

void InputService::OnLastInputSourceChanged(InputSource lastInputSource) {
  switch (lastInputSource) {
    case InputSource::Mouse:
    case InputSource::Touch:
    case InputSource::XRController:
      SetLastNavigationType(NavigationType::Pointer);
      break;
    // The keyboard counts as gamepad navigation, since it too moves a selection instead of
    // pointing.
    case InputSource::Keyboard:
    case InputSource::Gamepad:
      SetLastNavigationType(NavigationType::Gamepad);
      break;
    case InputSource::Unknown:
      SetLastNavigationType(NavigationType::None);
      break;
    default:
      break;
  }
}

void InputService::SetLastNavigationType(NavigationType type) {
  // Stored first, so listeners and the group's entry already see the new type. None is only
  // stored: no event is raised and the cursor stays as it is.
  lastNavigationType = type;
  if (type == NavigationType::Pointer) {
    onSwitchedToPointerNavigation.Invoke();
    CursorUtil::SetCursorVisible_InputService(true);
  } else if (type == NavigationType::Gamepad) {
    onSwitchedToGamepadNavigation.Invoke();
    if (SelectableGroup* group = SelectableGroup::SelectedGroup())
      group->DefaultEnter(EnterFlags::ForceSelect, 0);
    CursorUtil::SetCursorVisible_InputService(false);
  }
}

}  // namespace Roadmoor
