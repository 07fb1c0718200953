/*
 * Drives two routines that pass input from the menu to the overlay and back, with
 * _wip_isWaitingForDelay set for as long as either one runs. Until Init has run, Update returns at
 * once and the button has no listener from here. Opening takes input away from the menu before it
 * triggers the overlay; closing gives it back in stages and then enters the group that the
 * callback stored by Init belongs to.
 */
#include "platform/GameCenterAccessPointController.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "framework/services/FindService.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "platform/GameCenterUtility.h"
#include "ui/selection/SelectableGroup.h"
#include "ui/selection/SelectableGroupCallback.h"

namespace Roadmoor {

// The true given for the two flags repeats their initialisers in the header, so the two places
// have to change together.
void GameCenterAccessPointController::Describe(engine::TypeBuilder<GameCenterAccessPointController>& t) {
  t.Field("gameCenterMenuEntries", &GameCenterAccessPointController::gameCenterMenuEntries)
      .Field("accessPointButton", &GameCenterAccessPointController::accessPointButton)
      .Field("autoEnable", &GameCenterAccessPointController::autoEnable, true)
      .Field("autoDisable", &GameCenterAccessPointController::autoDisable, true);
}

void GameCenterAccessPointController::Awake() {
  inputService = Tarnwick::Services::FindService<Roadmoor::InputService>();
}

void GameCenterAccessPointController::OnEnable() {
  if (autoEnable) EnableAccessPoint(true);
}

void GameCenterAccessPointController::OnDisable() {
  if (autoDisable) EnableAccessPoint(false);
}

void GameCenterAccessPointController::EnableAccessPoint(bool state) {
  accessPointEnabled = state;
  GameCenterUtility::EnableGameCenterAccessPoint(state, &gameCenterMenuEntries);
}

void GameCenterAccessPointController::Init() {
  if (engine::Button* button = accessPointButton.Get()) {
    engine::Node& buttonNode = button->node();
    // A callback component already on the button's node is reused, so running Init again does not
    // pile up components.
    SelectableGroupCallback* callback = buttonNode.GetComponent<SelectableGroupCallback>();
    if (!callback) callback = &buttonNode.AddComponent<SelectableGroupCallback>();
    // Assigning empty events drops whatever listeners both held, including those added elsewhere;
    // code that wants its own listener on this callback must add it after Init.
    callback->onSelected = {};
    callback->onDeselected = {};
    callback->onSelected.AddListener(
        engine::Delegate<void()>(this, &GameCenterAccessPointController::OnAccessPointSelected));
    callback->onDeselected.AddListener(
        engine::Delegate<void()>(this, &GameCenterAccessPointController::OnAccessPointDeselected));
    groupCallback = callback;
    button->onClick.AddListener(
        engine::Delegate<void()>(this, &GameCenterAccessPointController::OnAccessPointButtonClicked));
  }
  isInitialized = true;
}

void GameCenterAccessPointController::Update() {
  if (!isInitialized) return;
  if (lastIsPresentingGameCenter) StartRoutine(CloseHandOver());
  // Cleared in the same step that starts the routine, so one presentation leads to one close
  // hand-over and not to one per frame.
  lastIsPresentingGameCenter = false;
}

void GameCenterAccessPointController::OnAccessPointButtonClicked() {
  // A click during either hand-over is dropped, not queued; two routines at once would switch the
  // action set and the focus pause against each other.
  if (_wip_isWaitingForDelay) return;
  StartRoutine(OpenHandOver());
}

void GameCenterAccessPointController::OnAccessPointSelected() { GameCenterUtility::FocusGameCenterAccessPoint(true); }
void GameCenterAccessPointController::OnAccessPointDeselected() {
  GameCenterUtility::FocusGameCenterAccessPoint(false);
}

void GameCenterAccessPointController::EnableMasterActionSet(bool state) {
  Roadmoor::InputService* input = inputService.Get();
  RoadmoorPlayerActions* actions = input ? input->PlayerActions() : nullptr;
  Roadmoor::InputMiddleware* middleware = input ? input->InputMiddleware() : nullptr;
  if (actions && middleware && actions->masterActionSet)
    middleware->EnablePlayerActionSet(actions->masterActionSet, state);
}

void GameCenterAccessPointController::EnablePauseDuringFocusLoss(bool state) {
  Roadmoor::InputService* input = inputService.Get();
  if (Roadmoor::InputMiddleware* middleware = input ? input->InputMiddleware() : nullptr)
    middleware->EnablePauseDuringFocusLoss(state);
}

engine::Routine GameCenterAccessPointController::OpenHandOver() {
  _wip_isWaitingForDelay = true;
  EnableMasterActionSet(false);
  EnablePauseDuringFocusLoss(true);
  SelectableGroup::ExitSelectedGroup();
  GameCenterUtility::FocusGameCenterAccessPoint(false);
  // Input is already released here, and the overlay follows two frames later. The guard flag stays
  // set across the wait, so more clicks cannot trigger it twice.
  co_await engine::Frames(2);
  GameCenterUtility::TriggerGameCenterAccessPoint();
  _wip_isWaitingForDelay = false;
}

engine::Routine GameCenterAccessPointController::CloseHandOver() {
  _wip_isWaitingForDelay = true;
  co_await engine::Frames(2);
  EnableMasterActionSet(true);
  co_await engine::Frames(2);
  EnablePauseDuringFocusLoss(false);
  // Both references are resolved after the four frames of waiting, because their objects may have
  // gone meanwhile. Without them the group is not entered, but the steps below still run and
  // release the guard.
  SelectableGroupCallback* callback = groupCallback.Get();
  Roadmoor::InputService* input = inputService.Get();
  if (SelectableGroup* group = callback ? callback->SelectableGroup() : nullptr; input && group)
    input->EnterSelectableGroup(group, EnterFlags::ForceSelect, 0);
  GameCenterUtility::ReportGameCenterClosed();
  GameCenterUtility::FocusGameCenterAccessPoint(true);
  _wip_isWaitingForDelay = false;
}

}  // namespace Roadmoor
