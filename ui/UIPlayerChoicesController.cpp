/*
 * Runs the answer panel from display to callback. Init turns the editor's slot nodes into
 * playerChoices_ and must run before DisplayPlayerChoices, which fills those slots, resets the
 * selection state and subscribes ManagedLateTick to the late update. Each tick fades the panel,
 * moves the highlight and watches for a confirming release; button clicks take a shorter way into
 * the same StartConfirmation. The InvokeChoiceSelection routine then hides the panel and passes
 * the selected slot index to the callback. Three flags hold this together: choiceInvoked lets one
 * confirmation through per display, while subscribed_ and muted_ keep the tick and the mute from
 * being taken or released twice.
 */
#include "ui/UIPlayerChoicesController.h"

#include <cmath>
#include <limits>

#include "engine/app/Screen.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "flow/GameManager.h"
#include "framework/services/ServiceLocator.h"
#include "framework/updates/Hubs.h"
#include "input/CursorUtil.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "narrative/nodes/PlayerChoiceKey.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EventConfig.h"
#include "presentation/cameras/PlayerCameraController.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationService.h"
#include "vr/OXR.h"
#include "vr/OXR_Utils.h"

namespace Roadmoor {

using Tarnwick::Services::ServiceLocator;
using Graphic = UI::UICrosshairController::CrosshairGraphic;

namespace {

// Null when no game manager exists; callers then skip the step that needs it, so the panel also
// works without one.
GameManager* Root() { return GameManager::IsInstantiated() ? GameManager::Instance() : nullptr; }
UIManager* Interface() {
  GameManager* root = Root();
  return root ? root->UIManager() : nullptr;
}
// With no game manager or no pause manager the game counts as running.
bool Paused() {
  GameManager* root = Root();
  return root && GameManager::pauseManager() && GameManager::pauseManager()->IsPaused();
}
// This and the three helpers below turn a missing service, button or axis into "not pressed" or 0,
// so the tick needs no null checks of its own.
RoadmoorPlayerActions* Actions(InputService* input) { return input ? input->PlayerActions() : nullptr; }
bool WasPressed(const RoadmoorPlayerActions::Button& button) { return button && button->WasPressed(); }
bool WasReleased(const RoadmoorPlayerActions::Button& button) { return button && button->WasReleased(); }
float AxisY(const RoadmoorPlayerActions::TwoAxis& axis) { return axis ? axis->Value().y : 0.0f; }

}  // namespace

void UIPlayerChoicesController::Init() {
  if (ServiceLocator::IsInstantiated()) {
    ServiceLocator* locator = ServiceLocator::Instance();
    localizationService_ = locator->GetService<Tarnwick::Services::LocalizationService>();
    inputService_ = locator->GetService<InputService>();
    soundService_ = locator->GetService<SoundService>();
  }
  // An editor setting wins; the search upwards is the fallback. It comes before the alpha is set
  // to 0, because that call also switches the canvas off.
  if (!canvas)
    if (auto* found = node().GetComponentInParent<engine::Canvas>()) canvas = &found->node();
  SetPlayerChoicesAlpha(0);
  if (choices.size() < SLOT_COUNT)
    engine::Log::Error("UIPlayerChoicesController: " + std::to_string(choices.size()) +
                           " answer slots set, four are needed; the missing ones stay hidden",
                       this);
  playerChoices_.clear();
  // A null entry still gets an empty tuple, so an index means the same slot in choices, in
  // playerChoices_ and in the key's answers.
  for (std::size_t i = 0; i < choices.size(); ++i) {
    PlayerChoiceTuple tuple;
    if (engine::Node* slot = choices[i].Get()) {
      slot->SetActive(false);
      tuple.sceneNode = slot;
      tuple.text = slot->GetComponentInChildren<engine::text::TextMesh>(true);
      tuple.rectTransform = slot->GetComponent<engine::RectTransform>();
      tuple.button = slot->GetComponent<engine::Button>();
      if (tuple.button) {
        tuple.button->onClick.RemoveAllListeners();
        // Copied for the lambda to hold by value, since i moves on before a click comes.
        const int index = static_cast<int>(i);
        tuple.button->onClick.AddListener(engine::Delegate<void()>([this, index] {
          // The interface is asked at click time. Without a UIManager a click does nothing,
          // whereas the release check in ManagedLateTick accepts a missing one.
          if (UIManager* ui = Interface(); ui && ui->CanUseInteractionWasPressed) InvokePlayerChoiceByButton(index);
        }));
      }
      tuple.pointerHandler = &slot->AddComponent<UIPlayerChoicesPointerHandler>();
      tuple.pointerHandler->Init(this);
    }
    playerChoices_.push_back(std::move(tuple));
  }
}

// Out-of-range indexes give false, so callers may pass the -1 that stands for no selectable
// answer. The slot's own flag is read, which stays set while only the canvas above is switched
// off.
bool UIPlayerChoicesController::SlotActive(int index) const {
  if (index < 0 || index >= static_cast<int>(playerChoices_.size())) return false;
  const auto& slot = playerChoices_[static_cast<std::size_t>(index)].sceneNode;
  return slot && slot->activeSelf();
}

void UIPlayerChoicesController::DisplayPlayerChoices(const PlayerChoiceKey& key, ChoiceCallback choiceCallback) {
  // A display during a confirmation replaces it.
  if (confirmation_.IsRunning()) StopRoutine(confirmation_);
  // State from an earlier display is overwritten from here on, so an open panel can be given a new
  // key without being closed first.
  currentChoiceCallback = choiceCallback;
  choiceInvoked = false;
  answerCount = 0;
  firstSelectableChoice = -1;
  shownChoices_.clear();
  // Answers keep their slot numbers. With answers 0 and 2 valid and 1 hidden, slots 0 and 2 go on,
  // slot 1 goes off, firstSelectableChoice is 0 and answerCount is 2.
  for (int i = 0; i < SLOT_COUNT; ++i) {
    const PlayerChoice* choice = key.GetChoice(i);
    const bool shown = PlayerChoice::IsChoiceValid(choice) && !choice->isHidden;
    // Recorded before the slot checks below, so an answer whose slot is missing is still listed in
    // shownChoices_.
    if (shown) shownChoices_.push_back({i, choice->translation});
    if (i >= static_cast<int>(playerChoices_.size())) continue;  // a missing slot counts as hidden
    PlayerChoiceTuple& slot = playerChoices_[static_cast<std::size_t>(i)];
    if (!slot.sceneNode) continue;
    if (!shown) {
      slot.sceneNode->SetActive(false);
      continue;
    }
    if (localizationService_)
      localizationService_->SetTextMeshText(choice->translation, slot.text.Get(), layoutGroup.Get(), false);
    else if (slot.text)
      slot.text->SetText(choice->translation);
    if (firstSelectableChoice < 0) firstSelectableChoice = i;
    slot.sceneNode->SetActive(true);
    ++answerCount;
  }
  onPanelShown.Invoke();
  RecalculateCanvasScaleFactor();
  // Writes both indexes, so the start highlight holds whichever source is read next. With no shown
  // answer both become -1 and no text is highlighted.
  SelectPlayerChoice(firstSelectableChoice, SelectedIndexSource::Both);
  // No press has been seen yet. A button held since before the display and released now finds -1
  // here, which matches no active slot, so it confirms nothing.
  lastSelectedIndex_ = -1;
  // A display that replaces an open panel finds muted_ set and takes no second mute, as Unmute
  // gives back just one. Without a game manager the flag stays false and nothing is given back
  // later.
  if (!muted_) {
    if (GameManager* root = Root()) {
      root->MuteInteractions();
      muted_ = true;
    }
  }
  SetCrosshairGraphic(true);
  selectionTimer = 0;
  selectionIsEnabled = false;
  deathTimer = 0;
  selectionDelayTimer = 0;
  camController = nullptr;
  if (GameManager* root = Root(); root && root->CameraManager()) camController = root->CameraManager()->PlayerCamera();
  if (camController) initialCameraYRot = camController->CurrentRotation.y;
  // The new texts may change the layout, and the marker step next reads the width of slot 0, so
  // the rebuild has to come first.
  if (engine::RectTransform* rect = rectTransform()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  SetDistanceBetweenMarkers();
  Subscribe();
  // Restarts the tick's frame count, so a replaced panel also goes through FirstFrameDisplayInit
  // again.
  numFrameSinceDisplayCall = 0;
  playerChoiceSelectUp.Reset();
  playerChoiceSelectDown.Reset();
}

void UIPlayerChoicesController::ManagedLateTick() {
  // The first tick after a display finds 0, raises it to 1 and returns. The second finds 1, places
  // the panel and goes on to the fade and the input unless the game is paused.
  if (numFrameSinceDisplayCall == 1) FirstFrameDisplayInit();
  ++numFrameSinceDisplayCall;
  if (numFrameSinceDisplayCall < 2 || Paused()) return;

  // Once t reaches 1 this block sets the final alpha and is not entered again until the next
  // display. Paused ticks return above, so the delay does not run on during a pause.
  if (!selectionIsEnabled) {
    selectionDelayTimer += engine::Time::deltaTime();
    // No delay: opaque and confirmable at once.
    const float t = selectionDelay > 0 ? std::min(selectionDelayTimer / selectionDelay, 1.0f) : 1.0f;
    if (t >= 1.0f) selectionIsEnabled = true;
    // The curve rises fast and ends gently: with selectionDelay 0.3, 0.15 s gives t = 0.5 and an
    // alpha of 1 - 0.5^5, about 0.97. Confirming still waits for t = 1.
    SetPlayerChoicesAlpha(1.0f - std::pow(1.0f - t, 5.0f));
  }

  RoadmoorPlayerActions* actions = Actions(inputService_);
  const float select = actions ? AxisY(actions->playerChoiceSelect) : 0.0f;
  playerChoiceSelectUp.Update(select);
  playerChoiceSelectDown.Update(select);

  const bool up = (actions && WasPressed(actions->playerChoiceUp)) || playerChoiceSelectUp.WasPressed;
  const bool down = (actions && WasPressed(actions->playerChoiceDown)) || playerChoiceSelectDown.WasPressed;
  if (up || down) {
    // The step starts from SelectedIndex(), which may be the analog index, so the digital input
    // carries on from the slot now highlighted. Up wins when both are pressed.
    _selectedDigitalIndex = up ? PrevSelectableChoice() : NextSelectableChoice();
    _selectedIndexSource = SelectedIndexSource::DigitalInput;
    UpdatePlayerChoiceVisuals();
    MovePanelToSelectChoice(SelectedIndex(), false);
  } else if (!VR::OXR::enabled) {
    ProcessRelativeInputMovement();
  }

  // Noted after the highlight has moved in this tick, so a press counts for the slot the player
  // now sees. Moving to another slot before the release makes the comparison below fail.
  if (actions && WasPressed(actions->interaction)) lastSelectedIndex_ = SelectedIndex();

  UIManager* ui = Interface();
  const bool released = ui ? ui->CanUseInteractionWasReleased && actions && WasReleased(actions->interaction)
                           : actions && WasReleased(actions->interaction);
  const bool allowed = !ui || ui->AllowPlayerChoices();
  // A key with no shown answer highlights nothing and never confirms.
  if (released && lastSelectedIndex_ == SelectedIndex() && SlotActive(SelectedIndex()) && allowed &&
      selectionIsEnabled && !choiceInvoked) {
    choiceInvoked = true;
    StartConfirmation();
  }
}

// The tick is unsubscribed first, so further presses and look input are not processed while the
// routine waits.
void UIPlayerChoicesController::StartConfirmation() {
  Unsubscribe();
  if (confirmation_.IsRunning()) StopRoutine(confirmation_);
  confirmation_ = StartRoutine(InvokeChoiceSelection());
}

// Pause is checked before each of the two waits. A pause puts the panel back into its open state:
// the callback is still stored, choiceInvoked is cleared and the tick is subscribed again.
engine::Routine UIPlayerChoicesController::InvokeChoiceSelection() {
  for (int frame = 0; frame < 2; ++frame) {
    if (Paused()) {
      choiceInvoked = false;
      Subscribe();
      co_return;
    }
    co_await engine::NextFrame();
  }
  // No wait follows this point, so switching the canvas off here cannot cut the remaining steps
  // short.
  HidePlayerChoices();
  Unmute();
  SetCrosshairGraphic(false);
  if (soundService_)
    SoundEventEmitterExtensions::PlayEvent(soundService_->UI(), soundService_->Events().uiPlayerChoiceSound);
  // The callback is copied and the members are emptied before the call. If the callback displays
  // another key, that display stores new values, and clearing them afterwards would erase them.
  const ChoiceCallback callback = currentChoiceCallback;
  currentChoiceCallback = {};
  shownChoices_.clear();
  // The value is the slot index with gaps counted: with slots 0 and 2 shown, the lower answer
  // reports 2, not 1.
  if (callback) callback(SelectedIndex());
}

void UIPlayerChoicesController::InvokePlayerChoiceByButton(int index) {
  if (choiceInvoked) return;
  // Set before the routine starts, so a second click during the two frames returns above.
  choiceInvoked = true;
  SelectPlayerChoice(index, SelectedIndexSource::Both);
  // Before the second tick of a display the canvas can still be off, and the confirmation routine
  // does not survive a hidden canvas.
  SetCanvasActive(true);
  StartConfirmation();
}

void UIPlayerChoicesController::ForceClearPlayerChoices() {
  if (confirmation_.IsRunning()) StopRoutine(confirmation_);
  confirmation_ = {};
  HidePlayerChoices();
  Unsubscribe();
  currentChoiceCallback = {};
  shownChoices_.clear();
  // Stays true until the next display, so a late button click cannot start a confirmation after
  // the callback has been dropped.
  choiceInvoked = true;
  Unmute();
  SetCrosshairGraphic(false);
}

void UIPlayerChoicesController::Unmute() {
  if (!muted_) return;
  muted_ = false;
  if (GameManager* root = Root()) root->UnmuteInteractions();
}

void UIPlayerChoicesController::SetCrosshairGraphic(bool playerChoice) {
  if (UIManager* ui = Interface())
    ui->ManagedCrosshair().ChangeGraphic(playerChoice ? Graphic::PlayerChoice : Graphic::Regular);
}

// Repeated calls are harmless: a display over an open panel and the pause paths may find the tick
// already added. If no update manager exists the flag stays false, so a later call tries again.
void UIPlayerChoicesController::Subscribe() {
  if (subscribed_ || !UpdateManager::IsInstantiated()) return;
  UpdateManager::Instance()->onAfterUpdate.Add({this, &UIPlayerChoicesController::ManagedLateTick});
  subscribed_ = true;
}

// The flag is cleared even when the update manager is already gone, which can be so when OnDestroy
// calls this.
void UIPlayerChoicesController::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (UpdateManager::IsInstantiated())
    UpdateManager::Instance()->onAfterUpdate.Remove({this, &UIPlayerChoicesController::ManagedLateTick});
}

// AnalogInput writes only the analog index, DigitalInput only the digital one, Both writes the
// two. The source also decides which of them SelectedIndex() returns.
void UIPlayerChoicesController::SelectPlayerChoice(int newIndex, SelectedIndexSource source) {
  if (source != SelectedIndexSource::DigitalInput) _selectedAnalogIndex = newIndex;
  if (source != SelectedIndexSource::AnalogInput) _selectedDigitalIndex = newIndex;
  _selectedIndexSource = source;
  UpdatePlayerChoiceVisuals();
}

// The texts are set back to normal first, so one highlight at most remains. A selected index of -1
// leaves them normal.
void UIPlayerChoicesController::UpdatePlayerChoiceVisuals() {
  for (auto& slot : playerChoices_)
    if (slot.text) slot.text->color = normalColor;
  const int selected = SelectedIndex();
  if (selected >= 0 && selected < static_cast<int>(playerChoices_.size()))
    if (auto& text = playerChoices_[static_cast<std::size_t>(selected)].text) text->color = highlightedColor;
}

// Hidden slots are skipped and the search does not wrap: from slot 2 with slot 1 hidden it gives
// 0, and from the first active slot it gives that slot again.
int UIPlayerChoicesController::PrevSelectableChoice() const {
  for (int i = SelectedIndex() - 1; i >= 0; --i)
    if (SlotActive(i)) return i;
  return SelectedIndex();
}

int UIPlayerChoicesController::NextSelectableChoice() const {
  for (int i = SelectedIndex() + 1; i < static_cast<int>(playerChoices_.size()); ++i)
    if (SlotActive(i)) return i;
  return SelectedIndex();
}

// Switching the slots off as well as the canvas makes SlotActive false for them, so a leftover
// index can no longer confirm.
void UIPlayerChoicesController::HidePlayerChoices() {
  SetPlayerChoicesAlpha(0);
  for (auto& slot : playerChoices_) {
    if (slot.text) slot.text->color = normalColor;
    if (slot.sceneNode) slot.sceneNode->SetActive(false);
  }
}

// alpha_ keeps the value for alpha() when no canvas group is set. Alpha 0 also switches the canvas
// off, and a value above 0 switches it on.
void UIPlayerChoicesController::SetPlayerChoicesAlpha(float alpha) {
  alpha_ = alpha;
  if (canvasGroup) canvasGroup->alpha = alpha;
  SetCanvasActive(alpha > 0);
}

void UIPlayerChoicesController::SetCanvasActive(bool active) {
  if (!canvas) return;
  canvas->SetActive(active);
  if (!active) return;
  // Each text group lays itself out anew.
  for (UIScalableTextLayoutGroup* group : canvas->GetComponentsInChildren<UIScalableTextLayoutGroup>(true)) {
    group->SetEnabled(false);
    group->SetEnabled(true);
  }
}

void UIPlayerChoicesController::FirstFrameDisplayInit() {
  SetPlayerChoicesAlpha(1);
  MovePanelToSelectChoice(0, true);
}

void UIPlayerChoicesController::SetRectY(float offset) {
  engine::RectTransform* rect = rectTransform();
  if (!rect) return;
  rect->SetOffsetMin({rect->offsetMin().x, offset});
  rect->SetOffsetMax({rect->offsetMax().x, offset});
  // The position starts again from zero, so the OffsetRect that follows in MovePanelToSelectChoice
  // places the panel instead of adding to earlier moves.
  rect->SetAnchoredPosition({0, 0});
}

void UIPlayerChoicesController::OffsetRect(float dx, float dy) {
  if (engine::RectTransform* rect = rectTransform()) rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2{dx, dy});
}

void UIPlayerChoicesController::MovePanelToSelectChoice(int choice, bool /*log*/) {
  if (choice < 0 || choice >= static_cast<int>(playerChoices_.size())) return;
  engine::RectTransform* slot = playerChoices_[static_cast<std::size_t>(choice)].rectTransform.Get();
  engine::RectTransform* rect = rectTransform();
  if (!slot || !rect) return;
  // Position and height are read before SetRectY rewrites the offsets. Outside VR, a slot at y =
  // -40 in a panel 200 high gives -(-40 + 100), so the panel ends at y = -60.
  const float y = slot->anchoredPosition().y;
  const float h = rect->rect().height;
  SetRectY(0);
  if (VR::OXR::enabled)
    OffsetRect(0, 0);
  else
    OffsetRect(0, -(y + h / 2));
}

void UIPlayerChoicesController::SetDistanceBetweenMarkers() {
  if (!playerchoiceCrosshair || playerChoices_.empty() || !playerChoices_[0].rectTransform) return;
  // Half the width of slot 0 plus a margin of 50: a slot 600 wide puts the markers at 350 and
  // -350. The other slots' widths are not considered.
  playerchoiceCrosshair->SetDistanceBetweenMarkers(playerChoices_[0].rectTransform->rect().width / 2 + 50);
}

void UIPlayerChoicesController::RecalculateCanvasScaleFactor() {
  // A screen without size keeps the previous factor, which avoids a division by zero here and a
  // zero or infinite factor in ScreenRect.
  if (!playerChoiceCanvasScaler || engine::Screen::width() <= 0 || engine::Screen::height() <= 0) return;
  const engine::Vector2 reference = playerChoiceCanvasScaler->referenceResolution;
  // Canvas units per screen pixel: a reference width of 1920 on a screen 3840 wide gives 0.5.
  canvasScaleFactor = {reference.x / static_cast<float>(engine::Screen::width()),
                       reference.y / static_cast<float>(engine::Screen::height())};
}

// The scaler's node is preferred and the canvas is the fallback. A negative layer number is
// ignored.
void UIPlayerChoicesController::ChangePlayerChoicesLayer(int newLayer) {
  engine::Node* root = playerChoiceCanvasScaler ? &playerChoiceCanvasScaler->node() : canvas.Get();
  if (root && newLayer >= 0) VR::OXR_Utils::ForceLayer(*root, newLayer, false);
}

void UIPlayerChoicesController::RevertPlayerChoicesLayer() { ChangePlayerChoicesLayer(engine::LayerMask::NameToLayer("XR3D")); }

void UIPlayerChoicesController::ProcessRelativeInputMovement() {
  // Relative movement counts only while the cursor is locked; the screen centre then acts as the
  // pointer in the modes that hit-test.
  if (!CursorUtil::IsLocked()) return;
  RoadmoorPlayerActions* actions = Actions(inputService_);
  switch (movementType) {
    case MovementType::followMouseMoveVertical:
    case MovementType::followMouseMoveHorizontalAndVertical: {
      if (!camController) return;
      // The panel moves against the look input so that its slots pass under the screen centre: s.y
      // = 0.5 with a multiplier of 10 shifts it by -5.
      const engine::Vector2 s = camController->GetSmoothedInput();
      const float dx = movementType == MovementType::followMouseMoveVertical ? 0.0f : -s.x * cameraMoveMultiplier;
      OffsetRect(dx, -s.y * cameraMoveMultiplier);
      const engine::Vector2 centre{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
      // Pulls the panel back when the centre has left the slots. With the top edge at 600 and the
      // centre at 640, o.y is 40 and the panel is raised by 40. HitTest follows, so it sees the
      // corrected position.
      const engine::Vector2 o = IsScreenPointWithinActiveChoices(centre);
      if (std::hypot(o.x, o.y) >= 0.00001f) OffsetRect(o.x, o.y);
      HitTest();
      return;
    }
    case MovementType::fakeWorldSpaceCanvas:
      if (!camController) return;
      SetRectY((initialCameraYRot - camController->CurrentRotation.y) * cameraMoveMultiplier);
      HitTest();
      return;
    case MovementType::oldTimeBasedMode: {
      const float dt = engine::Time::deltaTime();
      const float i = actions ? AxisY(actions->cameraLook) + AxisY(actions->navigationMove) : 0.0f;
      // Time without input is counted apart from time held. With deathTime 0.05, a gap of 0.03 s
      // keeps the held time gathered so far, and one of 0.06 s clears it.
      deathTimer = i == 0 ? deathTimer + dt : 0.0f;
      if ((i > 0 && lastInputMovement > 0) || (i < 0 && lastInputMovement < 0))
        selectionTimer += dt;
      else if (deathTimer >= deathTime)
        selectionTimer = 0;
      lastInputMovement = i;
      // Input held for selectionTime moves one slot, negative going to the next and positive to
      // the previous. Clearing lastInputMovement means the next tick only records the direction
      // again, and then a full selectionTime must pass before another step.
      if (selectionTimer >= selectionTime) {
        _selectedAnalogIndex = i < 0 ? NextSelectableChoice() : PrevSelectableChoice();
        _selectedIndexSource = SelectedIndexSource::AnalogInput;
        UpdatePlayerChoiceVisuals();
        inputMovement = lastInputMovement = selectionTimer = deathTimer = 0;
      }
      return;
    }
  }
}

// Takes the node's position as the centre in pixels and divides the size by canvasScaleFactor: 400
// units at 0.5 become 800 pixels. The index must lie within playerChoices_, which both callers
// ensure; a slot without a rect transform gives an empty rectangle.
engine::Rect UIPlayerChoicesController::ScreenRect(int index) const {
  const engine::RectTransform* rect = playerChoices_[static_cast<std::size_t>(index)].rectTransform.Get();
  if (!rect) return {};
  const engine::Vector3 centre = rect->node().position();
  const float width = rect->rect().width / canvasScaleFactor.x, height = rect->rect().height / canvasScaleFactor.y;
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

// Highlights the first active slot that holds the screen centre, with 5 pixels of slack on each
// side, so the lower index wins where two slots overlap. Between slots the highlight stays as it
// was.
void UIPlayerChoicesController::HitTest() {
  constexpr float TOLERANCE = 5.0f;
  const engine::Vector2 centre{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
  for (int i = 0; i < static_cast<int>(playerChoices_.size()); ++i) {
    if (!SlotActive(i)) continue;
    const engine::Rect r = ScreenRect(i);
    if (centre.x > r.xMin() - TOLERANCE && centre.x < r.xMax() + TOLERANCE && centre.y > r.yMin() - TOLERANCE &&
        centre.y < r.yMax() + TOLERANCE) {
      // A slot already selected is left alone, so its index source does not switch to analog.
      if (i != SelectedIndex()) SelectPlayerChoice(i, SelectedIndexSource::AnalogInput);
      return;
    }
  }
}

// Returns how far the point lies outside the bounds, signed per axis, and 0 on an axis where it is
// inside. Top and right edges come from slot 0, bottom and left edges from the last active slot.
engine::Vector2 UIPlayerChoicesController::IsScreenPointWithinActiveChoices(engine::Vector2 point) const {
  if (playerChoices_.empty()) return {0, 0};
  int last = 0;
  for (int i = 0; i < static_cast<int>(playerChoices_.size()); ++i)
    if (SlotActive(i)) last = i;
  const engine::Rect first = ScreenRect(0), lastRect = ScreenRect(last);
  const float top = first.yMax(), bottom = lastRect.yMin(), right = first.xMax(), left = lastRect.xMin();
  engine::Vector2 o{0, 0};
  if (point.y > top) o.y = point.y - top;
  else if (point.y < bottom) o.y = point.y - bottom;
  if (point.x > right) o.x = point.x - right;
  else if (point.x < left) o.x = point.x - left;
  return o;
}

void UIPlayerChoicesController::OnPause() {
  // Hiding the canvas stops a confirmation under way; the panel stays open for the next one.
  if (confirmation_.IsRunning()) {
    StopRoutine(confirmation_);
    // The same return to the open state as the pause branch in InvokeChoiceSelection, needed here
    // because a stopped routine no longer reaches that branch.
    choiceInvoked = false;
    Subscribe();
  }
  reactivateChoices = node().activeInHierarchy() && enabled();
  if (canvas) canvas->SetActive(false);
}

void UIPlayerChoicesController::OnResume() {
  if (reactivateChoices && canvas) canvas->SetActive(true);
  // Used up by one resume; another resume without a pause in between changes nothing.
  reactivateChoices = false;
}

// The laser pointer sets the digital index, so SelectedIndex() and the confirming release in the
// tick work as they do for buttons. A node that matches no slot button leaves the index as it was.
void UIPlayerChoicesController::OnPointerEnter(engine::Node& selectedObject) {
  if (!VR::OXR::enabled) return;
  for (int i = 0; i < static_cast<int>(playerChoices_.size()); ++i) {
    const auto& button = playerChoices_[static_cast<std::size_t>(i)].button;
    if (button && &button->node() == &selectedObject) _selectedDigitalIndex = i;
  }
  _selectedIndexSource = SelectedIndexSource::DigitalInput;
  UpdatePlayerChoiceVisuals();
}

// Leaving a slot keeps the digital index, so the answer last pointed at stays highlighted and can
// still be confirmed.
void UIPlayerChoicesController::OnPointerExit(engine::Node& /*selectedObject*/) {
  if (!VR::OXR::enabled) return;
  _selectedIndexSource = SelectedIndexSource::DigitalInput;
  UpdatePlayerChoiceVisuals();
}

// Init adds this handler to the slot node that also carries the button, so node() is what the
// controller compares with its buttons' nodes.
void UIPlayerChoicesPointerHandler::OnPointerEnter() {
  if (playerChoicesController) playerChoicesController->OnPointerEnter(node());
}

void UIPlayerChoicesPointerHandler::OnPointerExit() {
  if (playerChoicesController) playerChoicesController->OnPointerExit(node());
}

}  // namespace Roadmoor
