/*
 * Runs a wiring puzzle in which button presses change the links between cable nodes and the nodes'
 * change events redraw the views. Start binds buttons and events, and StartPuzzle fetches the
 * services and opens the overlay. A start press stores the chosen start; the following end press
 * links it, or unplugs the end if no start is chosen, then checks for the solve. The drawing of
 * wires, highlights and bulbs hangs on the change events, not on the press handlers. Services,
 * overlay and backdrop may be null, and each use tests for that.
 */
#include "puzzles/cablebox/TrunkEscapePuzzle.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "flow/GameManager.h"
#include "framework/services/ServiceLocator.h"
#include "input/InputService.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService.h"
#include "presentation/cameras/PlayerCameraController.h"
#include "presentation/cameras/RegisteredCamera.h"
#include "puzzles/cablebox/CableEndView.h"
#include "puzzles/cablebox/CableNode.h"
#include "puzzles/cablebox/CableStartView.h"
#include "puzzles/cablebox/CableView.h"
#include "ui/MenuOverlayBase.h"
#include "ui/UIManager.h"
#include "vr/OXR.h"
#include "vr/OXRBlackBackgroundBox.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor {

namespace {

constexpr const char* START_TRACE = "[CableBox] TrunkEscapePuzzle:Start()";
constexpr float BACKDROP_FADE = 0.5f;

// Null outside VR or without a rig, so callers skip the backdrop work by testing this one result.
VR::OXRBlackBackgroundBox* Backdrop() {
  if (!VR::OXR::enabled) return nullptr;
  const VR::OXR_Rig* rig = VR::OXR_Rig::staticRig.Get();
  return rig ? rig->blackBackgroundBox.Get() : nullptr;
}

void Trace(std::string_view what) { engine::Log::Info(fmt::format("{}{}", START_TRACE, what)); }

}  // namespace

void TrunkEscapePuzzle::AutoFillModelViewReferences() {
  startModelViews.clear();
  endModelViews.clear();
  cableViews.clear();
  for (CableStart* start : node().GetComponentsInChildren<CableStart>(true)) {
    // A start without a view or a cable still adds an entry to both lists. This keeps them in
    // step, as OnStartChanged uses a start's index in startModelViews to find its cable.
    startModelViews.push_back({start, start->node().GetComponentInChildren<CableStartView>(true)});
    cableViews.emplace_back(start->node().GetComponentInChildren<CableView>(true));
  }
  for (CableEnd* end : node().GetComponentsInChildren<CableEnd>(true))
    endModelViews.push_back({end, end->node().GetComponentInChildren<CableEndView>(true)});
}

void TrunkEscapePuzzle::Start() {
  RegisteredPuzzleSystem::Start();
  if (engine::Camera* camera = uiCamera.Get()) camera->SetEnabled(false);
  // One delegate serves starts and ends alike; Cable_onConnectedNodeChanged tells them apart by
  // their type.
  const engine::Delegate<void(CableNode*)> changed{this, &TrunkEscapePuzzle::Cable_onConnectedNodeChanged};
  Trace("");
  Trace(fmt::format(" -> foreach in startModelViews | list count: {}", startModelViews.size()));
  for (const CableStartViewModel& mv : startModelViews) {
    CableStart* start = mv.cable.Get();
    CableStartView* view = mv.cableView.Get();
    if (!start || !view) {
      engine::Log::Error("[CableBox] a start model-view lacks its start or its view", this);
      // Only this pair stays unbound; the loop goes on, so one bad entry does not disable the
      // other buttons.
      continue;
    }
    Trace(" -> foreach in startModelViews | call mv.cableView.SetAndUpdateView(mv.cable)");
    // The model has to be set before any press, since OnCableEndPress reads the start to connect
    // from the view's model.
    IGenericViewExtensions::SetAndUpdateView(*view, engine::Ref<CableStart>(start));
    Trace(" -> foreach in startModelViews | mv.cable.onConnectedNodeChanged += Cable_onConnectedNodeChanged");
    start->onConnectedNodeChanged += changed;
    Trace(" -> foreach in startModelViews | mv.cableView.button.onClick.AddListener(() => "
          "OnCableStartPress(mv.cableView));");
    // The listener keeps a Ref and resolves it at the press, and OnCableStartPress ignores a null
    // view.
    if (engine::Button* button = view->button.Get())
      button->onClick.AddListener(engine::Delegate<void()>([this, ref = engine::Ref<CableStartView>(view)] {
        OnCableStartPress(ref.Get());
      }));
    Trace(" -> foreach in startModelViews | next");
  }
  Trace(fmt::format(" -> foreach in endModelViews | list count: {}", endModelViews.size()));
  for (const CableEndViewModel& mv : endModelViews) {
    CableEnd* end = mv.cable.Get();
    CableEndView* view = mv.cableView.Get();
    if (!end || !view) {
      engine::Log::Error("[CableBox] an end model-view lacks its end or its view", this);
      continue;
    }
    Trace(" -> foreach in endModelViews | call mv.cableView.SetAndUpdateView(mv.cable)");
    IGenericViewExtensions::SetAndUpdateView(*view, engine::Ref<CableEnd>(end));
    end->onConnectedNodeChanged += changed;
    if (engine::Button* button = view->button.Get())
      button->onClick.AddListener(engine::Delegate<void()>([this, ref = engine::Ref<CableEndView>(view)] {
        OnCableEndPress(ref.Get());
      }));
  }
}

void TrunkEscapePuzzle::StartPuzzle() {
  // Without a locator both services become null: the puzzle still opens, but input source changes
  // go unheard.
  const auto* locator = Tarnwick::Services::ServiceLocator::IsInstantiated()
                            ? Tarnwick::Services::ServiceLocator::Instance()
                            : nullptr;
  inputService_ = locator ? locator->GetService<InputService>() : nullptr;
  soundService_ = locator ? locator->GetService<SoundService>() : nullptr;
  InputMiddleware* middleware = inputService_ ? inputService_->InputMiddleware() : nullptr;
  // The flag keeps a second StartPuzzle from adding the handler twice; Unsubscribe clears it
  // again.
  if (middleware && !listeningToInputSource_) {
    middleware->OnLastInputSourceChanged += {this, &TrunkEscapePuzzle::OnLastInputSourceChanged};
    listeningToInputSource_ = true;
  }

  if (engine::Camera* camera = uiCamera.Get()) camera->SetEnabled(true);
  MenuOverlayBase* overlay = cableBoxUI.Get();
  if (SelectableGroup* group = overlay ? overlay->SelectableGroup() : nullptr) group->Init(true);
  // The event reports only later changes, so the tint for the source already in use is set here by
  // hand.
  OnLastInputSourceChanged(LastInputSource());

  if (UIManager* ui = overlay ? overlay->UIManager() : nullptr) ui->PushMenu(overlay, false);

  if (const RegisteredCamera* trunk = GameManager::FindAsset<RegisteredCamera>("Trunk Camera").Get()) {
    const engine::Camera* camera = trunk->Camera();
    // The search for the look controller begins at the parent of the camera's node, or of the
    // registered object's own node if it holds no camera.
    const engine::Node* parent = camera ? camera->node().parent() : trunk->node().parent();
    if (PlayerCameraController* look = parent ? parent->GetComponentInParent<PlayerCameraController>() : nullptr)
      look->SetEnabled(false);
  }

  if (VR::OXRBlackBackgroundBox* box = Backdrop(); box && overlay) {
    const engine::Node* parent = overlay->node().parent();
    // The mesh is looked for under the overlay's parent, so one that sits beside the overlay goes
    // behind the same backdrop.
    if (auto* mesh = parent ? parent->GetComponentInChildren<engine::MeshRenderer>() : nullptr)
      box->AddObject(mesh->node());
    box->AddObject(overlay->node());
    box->Show(BACKDROP_FADE);
  }
}

InputSource TrunkEscapePuzzle::LastInputSource() const {
  const InputService* input = inputService_.Get();
  const InputMiddleware* middleware = input ? input->InputMiddleware() : nullptr;
  // Unknown stands for a missing service or middleware. OnLastInputSourceChanged then keeps the
  // hover tint, and SelectNextFreeCableEnd treats it like a source that navigates.
  return middleware ? middleware->LastInputSource : InputSource::Unknown;
}

void TrunkEscapePuzzle::OnLastInputSourceChanged(InputSource source) {
  // A touch leaves no pointer resting on a button, so it shows no hover tint.
  const float alpha = source == InputSource::Touch ? 0.0f : 1.0f;
  // Only the highlighted colour is replaced, with white at alpha 0 for touch and 1 otherwise; the
  // buttons' other colours are left alone.
  for (engine::Button* button : node().GetComponentsInChildren<engine::Button>(true))
    button->colors.highlightedColor = engine::Color(1.0f, 1.0f, 1.0f, alpha);
}

void TrunkEscapePuzzle::OnCableStartPress(CableStartView* view) {
  if (!view) return;
  // The old choice is released before the new one is marked. If both are the same view, it
  // therefore ends up highlighted and not cleared.
  if (CableStartView* previous = currentStartView.Get()) previous->SetHighlighted(false);
  view->SetHighlighted(true);
  currentStartView = view;
  SelectNextFreeCableEnd();
  PlaySound(_grabWireSoundEvent);
}

// Moves the selection to an end after a start was picked, for sources other than mouse and touch,
// which point at an end directly.
void TrunkEscapePuzzle::SelectNextFreeCableEnd() {
  const InputSource source = LastInputSource();
  if (source == InputSource::Mouse || source == InputSource::Touch || endModelViews.empty()) return;
  const auto free = std::find_if(endModelViews.begin(), endModelViews.end(), [](const CableEndViewModel& mv) {
    const CableEnd* end = mv.cable.Get();
    return end && !end->connectedNode;
  });
  // If each end is taken, the first one is chosen. The early return for an empty list makes
  // front() valid here.
  const CableEndViewModel& chosen = free != endModelViews.end() ? *free : endModelViews.front();
  const CableEndView* view = chosen.cableView.Get();
  if (InputService* input = inputService_.Get(); input && view) input->PushNavigationRequest(view->button.Get(), 0);
}

// Links the chosen start to this end or unplugs the end. The start's highlight is not cleared
// here: OnStartChanged does that when the start reports its new link.
void TrunkEscapePuzzle::OnCableEndPress(CableEndView* view) {
  CableEnd* end = view ? view->model().Get() : nullptr;
  if (!end) return;
  // A chosen view whose model is null counts as no choice, so the press then unplugs the end.
  if (CableStartView* chosen = currentStartView.Get(); chosen && chosen->model()) {
    CableStart* start = chosen->model().Get();
    start->Disconnect();
    start->ConnectTo(end);
  } else {
    // This is how a player takes a wire out: OnStartChanged disables a plugged start's button, and
    // unplugging at the end lets it be enabled again.
    end->Disconnect();
  }
  // A choice lasts for one end press; the next press on an end without a new start unplugs it.
  currentStartView = nullptr;
  if (InputService* input = inputService_.Get()) {
    const MenuOverlayBase* overlay = cableBoxUI.Get();
    input->EnterSelectableGroup(overlay ? overlay->SelectableGroup() : nullptr, EnterFlags::ForceSelect, 0);
  }
  // Judged after the link has changed, so the sound tells the end's new state. An unplugging press
  // plays one of these two sounds as well.
  PlaySound(end->IsInputSatisfied() ? _attachCorrectWireSoundEvent : _attachWrongWireSoundEvent);
  CheckForSolve();
}

void TrunkEscapePuzzle::Cable_onConnectedNodeChanged(CableNode* sender) {
  if (auto* start = dynamic_cast<CableStart*>(sender)) {
    OnStartChanged(*start);
  } else if (auto* end = dynamic_cast<CableEnd*>(sender)) {
    OnEndChanged(*end);
  }
}

void TrunkEscapePuzzle::OnStartChanged(CableStart& start) {
  const auto mv = std::find_if(startModelViews.begin(), startModelViews.end(),
                               [&](const CableStartViewModel& m) { return m.cable.Get() == &start; });
  // For an unknown start, mv is end() and the index equals the list's size. That could still hit
  // an entry if cableViews is longer, hence the separate test for end() below.
  const auto index = static_cast<std::size_t>(mv - startModelViews.begin());
  CableView* cable = index < cableViews.size() ? cableViews[index].Get() : nullptr;
  if (mv == startModelViews.end() || !cable) {
    engine::Log::Error(fmt::format("[CableBox] no cable drawn for the start '{}'", start.node().name()), this);
    return;
  }
  CableStartView* view = mv->cableView.Get();
  // An unplugged start becomes pressable again and its wire disappears.
  if (!start.connectedNode) {
    if (view) view->SetInteractable(true);
    cable->ResetLineRenderer();
    return;
  }
  const auto end = std::find_if(endModelViews.begin(), endModelViews.end(), [&](const CableEndViewModel& m) {
    return m.cable.Get() == start.connectedNode.Get();
  });
  const CableEndView* endView = end != endModelViews.end() ? end->cableView.Get() : nullptr;
  const engine::Node* attach = endView ? endView->attachTransform.Get() : nullptr;
  // Without an attach point the method stops before any drawing, so the wire and the button keep
  // their former state.
  if (!attach) {
    engine::Log::Error(fmt::format("[CableBox] the end of the start '{}' has no place to attach to", start.node().name()),
                       this);
    return;
  }
  cable->UpdateLineRenderer(attach->position());
  if (view) {
    view->SetHighlighted(false);
    // Must follow SetHighlighted(false), which enables the button; in the other order a plugged
    // start could be pressed.
    view->SetInteractable(false);
  }
}

void TrunkEscapePuzzle::OnEndChanged(CableEnd& end) {
  const auto mv = std::find_if(endModelViews.begin(), endModelViews.end(),
                               [&](const CableEndViewModel& m) { return m.cable.Get() == &end; });
  CableEndView* view = mv != endModelViews.end() ? mv->cableView.Get() : nullptr;
  if (!view) {
    engine::Log::Error(fmt::format("[CableBox] no view shows the end '{}'", end.node().name()), this);
    return;
  }
  view->UpdateSuccess();
  // The backdrop shows a copy of what it holds: the bulb goes back in with its new material.
  if (VR::OXRBlackBackgroundBox* box = Backdrop()) {
    // Runs after UpdateSuccess, so that the bulb added again is the updated one.
    if (engine::Renderer* bulb = view->lightBulb.Get()) {
      box->RemoveObject(bulb->node());
      box->AddObject(bulb->node());
    }
  }
}

void TrunkEscapePuzzle::CheckForSolve() {
  // An entry whose end is null blocks the solve, while an empty list counts as solved.
  const bool solved = std::all_of(endModelViews.begin(), endModelViews.end(), [](const CableEndViewModel& mv) {
    const CableEnd* end = mv.cable.Get();
    return end && end->IsInputSatisfied();
  });
  if (!solved) return;
  PlaySound(_solvedSoundEvent);
  SolvePuzzleSystem();
}

void TrunkEscapePuzzle::SolvePuzzleSystem() {
  // Input changes stop first, so no tint update reaches the buttons while the overlay closes.
  Unsubscribe();
  // Solved inside its own start, the overlay's push is still pending: cancelled, not popped.
  if (MenuOverlayBase* overlay = cableBoxUI.Get())
    if (UIManager* ui = overlay->UIManager(); ui && !ui->CancelPush(overlay)) ui->PopMenu();
  if (engine::Camera* camera = uiCamera.Get()) camera->SetEnabled(false);
  RegisteredPuzzleSystem::SolvePuzzleSystem();
  if (VR::OXRBlackBackgroundBox* box = Backdrop()) box->Hide(BACKDROP_FADE);
}

void TrunkEscapePuzzle::OnNoMouseOrTouchPlatform() {
  if (solvedOnStart_) return;
  // Set before the solve, so a further call returns at once even if it comes from within the
  // solve.
  solvedOnStart_ = true;
  SolvePuzzleSystem();
}

void TrunkEscapePuzzle::PlayReturnWireSoundEvent() { PlaySound(_returnWireSoundEvent); }

void TrunkEscapePuzzle::PlaySound(const std::string& event) const {
  const SoundService* sound = soundService_.Get();
  SoundEventEmitterExtensions::PlayEvent(sound ? sound->UI() : nullptr, event);
}

void TrunkEscapePuzzle::Unsubscribe() {
  // Both the solve and OnDestroy call this, in either case perhaps without a subscription; the
  // flag makes a repeated call do nothing.
  if (!listeningToInputSource_) return;
  listeningToInputSource_ = false;
  const InputService* input = inputService_.Get();
  // Removal needs the same object and method pair that StartPuzzle added.
  if (InputMiddleware* middleware = input ? input->InputMiddleware() : nullptr)
    middleware->OnLastInputSourceChanged -= {this, &TrunkEscapePuzzle::OnLastInputSourceChanged};
}

void TrunkEscapePuzzle::OnDestroy() {
  // Done before the base's teardown, so the middleware keeps no delegate to a destroyed puzzle.
  Unsubscribe();
  RegisteredPuzzleSystem::OnDestroy();
}

}  // namespace Roadmoor
