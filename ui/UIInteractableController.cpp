/*
 * Keeps marker records for the registered interactables and drives hover, selection and clicks
 * from them. Init or the end of scene loading runs DelayedInit, which rebuilds the records from
 * the registry and then listens for later registrations. Each frame Update finds the closest
 * record, passes it to the InteractableControllerUtil for markers and selection, and turns a press
 * and release on the same object into a click. The records are shared with that helper and with
 * the remembered press, so a dropped one can outlive the list.
 */
#include "ui/UIInteractableController.h"

#include <algorithm>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/SceneManager.h"
#include "flow/GameManager.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/services/ServiceLocator.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/SceneObjectRegistry.h"
#include "ui/UIManager.h"
#include "ui/hud/UIInteractableMarkerController.h"
#include "vr/OXR.h"
#include "vr/OXR_InteractableCanvas.h"

namespace Roadmoor::UI {

using Tarnwick::Services::SceneManagementService;
using Tarnwick::Services::ServiceLocator;

namespace {
const std::type_index INTERACTABLE = typeid(RegisteredInteractable);

UIManager* CurrentInterface() { return GameManager::IsInstantiated() ? GameManager::Instance()->UIManager() : nullptr; }

void DestroyChildren(const engine::Ref<engine::Node>& container) {
  if (!container) return;
  for (engine::Node* child : container->children()) engine::Object::Destroy(child);
}
}  // namespace

void UIInteractableController::OnEnable() {
  if (ServiceLocator::IsInstantiated()) {
    ServiceLocator* locator = ServiceLocator::Instance();
    sceneManagementService = locator->GetService<SceneManagementService>();
    inputService = locator->GetService<InputService>();
  }
  // A new helper on each enable starts with no closest record and no locked selection.
  controllerUtil_ = std::make_unique<InteractableControllerUtil>();
  // The helper keeps a pointer to this markerConfig, so the alpha Update calculates is the one
  // DisplayMarkers reads.
  controllerUtil_->Init(markerConfig);
  if (auto* scenes = sceneManagementService.Get())
    scenes->onFinished.AddListener({this, &UIInteractableController::DelayedInit});
}

void UIInteractableController::OnDisable() {
  if (auto* scenes = sceneManagementService.Get())
    scenes->onFinished.RemoveListener({this, &UIInteractableController::DelayedInit});
}

// While scenes are still loading this does nothing, and the onFinished listener from OnEnable
// starts DelayedInit instead.
void UIInteractableController::Init() {
  if (!initialized_ && (!sceneManagementService || sceneManagementService->isIdle())) DelayedInit();
}

void UIInteractableController::DelayedInit() {
  initialized_ = true;
  uiInteractables_.clear();
  closestTuple_.reset();
  missingTemplateLogged_ = false;
  // Markers of the previous records are children of these containers, so they go before new ones
  // are created.
  if (UIManager* ui = CurrentInterface()) {
    DestroyChildren(ui->markerContainer);
    DestroyChildren(ui->OXR_markerContainer);
  }
  const auto registered = SceneObjectRegistry::GetEnumerableAssets<RegisteredInteractable>();
  uiInteractables_.reserve(registered->size());
  for (const auto& interactable : *registered)
    if (interactable)
      if (auto record = Create(*interactable.Get())) uiInteractables_.push_back(std::move(record));
  // One run is enough: later objects arrive through the registry callbacks, so a later scene load
  // need not rebuild the list.
  if (auto* scenes = sceneManagementService.Get())
    scenes->onFinished.RemoveListener({this, &UIInteractableController::DelayedInit});
  // The registry holds one callback per type, so this assignment replaces whichever was installed
  // before.
  SceneObjectRegistry::onRegisteredAssetOfType[INTERACTABLE] = {this,
                                                                &UIInteractableController::OnInteractableRegistered};
  SceneObjectRegistry::onDeregisteredAssetOfType[INTERACTABLE] = {
      this, &UIInteractableController::OnInteractableDeregistered};
}

void UIInteractableController::OnDestroy() {
  const SceneObjectRegistry::TypeCallback registered{this, &UIInteractableController::OnInteractableRegistered};
  const SceneObjectRegistry::TypeCallback deregistered{this, &UIInteractableController::OnInteractableDeregistered};
  // Erased only if it is still this controller's, so a callback that another controller has since
  // installed survives.
  if (SceneObjectRegistry::onRegisteredAssetOfType[INTERACTABLE] == registered)
    SceneObjectRegistry::onRegisteredAssetOfType.erase(INTERACTABLE);
  if (SceneObjectRegistry::onDeregisteredAssetOfType[INTERACTABLE] == deregistered)
    SceneObjectRegistry::onDeregisteredAssetOfType.erase(INTERACTABLE);
}

std::shared_ptr<UIInteractable> UIInteractableController::Create(RegisteredInteractable& interactable) {
  // Set before the early returns, so it applies even to an interactable that gets no record or
  // marker.
  interactable.showInteractableMarker = markerConfig.showInteractableMarkers;
  auto record = std::make_shared<UIInteractable>(interactable);
  const bool vr = VR::OXR::enabled;
  // In the headset an interactable that needs no canvas gets no record, so it cannot become
  // closest, selected or clicked here.
  if (vr && !interactable.NeedsCanvas()) return nullptr;
  const engine::NodeTemplate* original = vr ? XRmarkerTemplate.get() : markerTemplate.get();
  if (!original) {
    if (!missingTemplateLogged_)
      engine::Log::Error(vr ? "[UIInteractableController] No XR marker template: interactables get no marker"
                            : "[UIInteractableController] No marker template: interactables get no marker",
                         this);
    // Logged once per DelayedInit, not once per interactable.
    missingTemplateLogged_ = true;
    // A record without a marker still takes part in the distance pass and selection, and its
    // ShowPanel still invokes onHover.
    return record;
  }
  UIManager* ui = CurrentInterface();
  engine::Node* container = ui ? (vr ? ui->OXR_markerContainer : ui->markerContainer).Get() : nullptr;
  engine::Node* instance = engine::SceneManager::Instantiate(*original, container);
  if (!instance) return record;
  instance->SetName("Marker_" + interactable.node().name());
  record->markerParent = instance;
  record->markerController = instance->GetComponentInChildren<UIInteractableMarkerController>(true);
  if (auto* marker = record->markerController.Get()) marker->Init(interactable);
  if (vr)
    if (auto* canvas = instance->GetComponent<VR::OXR_InteractableCanvas>()) canvas->Init(interactable);
  return record;
}

void UIInteractableController::OnInteractableRegistered(engine::Object& asset) {
  if (auto* interactable = dynamic_cast<RegisteredInteractable*>(&asset))
    if (auto record = Create(*interactable)) uiInteractables_.push_back(std::move(record));
}

void UIInteractableController::OnInteractableDeregistered(engine::Object& asset) {
  // Both sides are compared as engine::Object pointers, since the registry reports the asset by
  // its base class.
  auto it = std::ranges::find_if(uiInteractables_, [&](const auto& r) {
    return static_cast<engine::Object*>(r->interactable.Get()) == &asset;
  });
  // An object deregistering as it is destroyed already reads as absent.
  if (it == uiInteractables_.end())
    it = std::ranges::find_if(uiInteractables_, [](const auto& r) { return !r->interactable; });
  if (it == uiInteractables_.end()) return;
  // Only the marker is destroyed here; the record lives on while the selection or the remembered
  // press still holds it.
  if ((*it)->markerParent) engine::Object::Destroy((*it)->markerParent.Get());
  uiInteractables_.erase(it);
}

void UIInteractableController::UpdateInteractable(RegisteredInteractable& interactable) {
  // The selection is released before the record is dropped, so the old panel closes while its
  // marker still exists.
  if (controllerUtil_) controllerUtil_->HandleUpdateInteractable(interactable);
  OnInteractableDeregistered(interactable);
  OnInteractableRegistered(interactable);
}

UIInteractable* UIInteractableController::GetUIInteractableForInteractable(
    const RegisteredInteractable& interactable) const {
  const auto it = std::ranges::find_if(uiInteractables_,
                                       [&](const auto& r) { return r->interactable.Get() == &interactable; });
  return it == uiInteractables_.end() ? nullptr : it->get();
}

void UIInteractableController::OverrideInteractableMarkerName(RegisteredInteractable& currentSign,
                                                              std::string_view overrideName) {
  UIInteractable* record = GetUIInteractableForInteractable(currentSign);
  engine::Log::Error("[Interactable] Override Marker Name from " + currentSign.node().name() + " to " +
                         std::string(overrideName),
                     &currentSign);
  // Stored even when there is no record or label to update.
  currentSign.overrideDisplayName = std::string(overrideName);
  if (!record) return;
  if (auto* marker = record->markerController.Get(); marker && marker->textController)
    marker->textController->SetNameLabel(overrideName);
}

void UIInteractableController::Update() {
  const CameraManager* cameras = GameManager::IsInstantiated() ? GameManager::Instance()->CameraManager() : nullptr;
  const engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
  if (!camera || (sceneManagementService && !sceneManagementService->isIdle()) || uiInteractables_.empty() ||
      !controllerUtil_)
    return;
  InteractableControllerUtil& util = *controllerUtil_;
  // 1. the record nearest the centre of the view
  closestTuple_ = UIInteractableListUtils::FindClosest(uiInteractables_, *camera);
  // 2. a press remembers the selection it locked on in the last frame
  RoadmoorPlayerActions* actions = inputService ? inputService->PlayerActions() : nullptr;
  const IPlayerAction* interaction = actions ? actions->interaction.get() : nullptr;
  // The helper has not run yet this frame, so the lock state is last frame's while closestTuple_
  // is already the new closest record.
  if (interaction && interaction->WasPressed()) lastPressed_ = util.SelectionLocked() ? closestTuple_ : nullptr;
  // 3. the closest, the blink and the markers
  util.SetClosestInteractable(closestTuple_);
  // Must come before DisplayMarkers, which reads this one alpha for the whole list.
  markerConfig.CalculateMarkerAlpha(engine::Time::deltaTime());
  util.DisplayMarkers(uiInteractables_);
  // 4. holding the action freezes the selection
  if (!interaction || !interaction->IsPressed()) util.HandleSelection(uiInteractables_);
  // 5. the click on release
  if (GameManager::pauseManager() && GameManager::pauseManager()->IsPaused()) return;
  // Reached only when not paused; the markers and selection above are updated during a pause too.
  const UIManager* ui = CurrentInterface();
  if (!ui || !ui->CanUseInteractionWasReleased || !interaction || !interaction->WasReleased()) return;
  const RegisteredInteractable* pressed = lastPressed_ ? lastPressed_->interactable.Get() : nullptr;
  RegisteredInteractable* closest = closestTuple_ ? closestTuple_->interactable.Get() : nullptr;
  // Pressing on A and releasing with B closest gives no click. Objects are compared, not records,
  // so a record rebuilt by UpdateInteractable during the hold still matches. Two nulls are equal
  // too, which the later tests reject.
  if (pressed == closest && util.SelectionLocked() && closestTuple_ && closestTuple_->isVisible && closest)
    closest->HandleClick();
}

}  // namespace Roadmoor::UI
