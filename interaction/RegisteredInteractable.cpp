/*
 * Turns clicks, narrative calls and loaded saves into the current interaction of a scene object,
 * with its clip and sound. A click opens the inspection screen or runs one interaction, which
 * comes back through OnInteraction to SetState. For a tracked clip SetState subscribes
 * TrackAnimation to the update hub; that step notices the end of the clip, sends the end events
 * and completes a pending inventory pickup. interaction_, duringAnimation_ and trackingOn_ carry
 * the state between these calls. Awake has to run first, since it links the interactions to their
 * owner and finds the animation and sound emitter.
 */
#include "interaction/RegisteredInteractable.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "flow/GameManager.h"
#include "framework/services/ServiceLocator.h"
#include "interaction/extensions/AbstractInteractableExtension.h"
#include "interaction/highlight/Highlight.h"
#include "interaction/inventory/InventoryItem.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"
#include "presentation/audio/RegisteredSoundEmitter.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService.h"
#include "ui/UIInteractable.h"
#include "ui/UIManager.h"
#include "vr/BackpackInteractable.h"

namespace Roadmoor {
namespace {

// The ride's user-interface root; null outside a ride.
UIManager* RideUI() {
  return GameManager::IsInstantiated() ? GameManager::Instance()->UIManager() : nullptr;
}

// Null when the interface, its marker controller or the marker itself is missing, so callers test
// the result.
UI::UIInteractable* MarkerOf(const RegisteredInteractable& interactable) {
  UIManager* ui = RideUI();
  UI::UIInteractableController* markers = ui ? ui->interactableController.Get() : nullptr;
  return markers ? markers->GetUIInteractableForInteractable(interactable) : nullptr;
}

}  // namespace

// ----- Interaction -----

void Interaction::Init(std::string localizationKey, RegisteredInteractable& interactable) {
  LocalizationKey = std::move(localizationKey);
  Interactable = &interactable;
  Enabled = _enabled;
}

// The order matters to listeners: the narrative event goes out first, then the owner changes
// state, then onInteracted fires. A node "Door" with the interaction "Open" sends "Door.Open".
// onInteracted fires even when the owner is gone or refuses the state.
void Interaction::OnInteraction() {
  if (RegisteredInteractable* owner = Interactable.Get()) {
    if (NarrativeSystemManager* hub = RideRoot::NarrativeHub())
      hub->eventSystem.SendEvent(owner->node().name() + "." + name);
    owner->OnInteraction(*this);
  }
  onInteracted.Invoke();
}

bool Interaction::AnyRequiresLookat(const std::vector<Interaction*>& list) {
  return std::ranges::any_of(list, [](const Interaction* i) { return i->onlyInLookAt; });
}

// ----- creation and enabling -----

void RegisteredInteractable::Awake() {
  // Looked up before the base's Awake, which may register the object at once and deactivate its
  // node.
  highlight_ = node().GetComponentInChildren<Highlight>();
  if (highlight_ && !highlight_->sceneNodeOverride) highlight_->sceneNodeOverride = &node();
  RegisteredAssetBase::Awake();
  if (!_soundEmitter) _soundEmitter = node().GetComponent<RegisteredSoundEmitter>();
  if (!_animation) _animation = node().GetComponent<engine::Animation>();
  localizationKey_ = node().name();
  // The key joins node and interaction name: "Door" and "Open" give "Door.Open".
  for (auto& interaction : _interactions) interaction.Init(localizationKey_ + "." + interaction.name, *this);
  // _inventoryInteraction, like interaction_ later, points at an element of _interactions, so
  // elements must not be moved or removed while these pointers are held. An empty name means there
  // is no inventory interaction and is no error.
  if (!_inventoryInteractionName.empty() &&
      !TryGetInteraction(_inventoryInteractionName, _inventoryInteraction))
    engine::Log::Error(
        fmt::format("Inventory interaction <i>'{0}'</i> could not be found!", _inventoryInteractionName),
        this);
  if (isInventoryOpener() && !node().GetComponent<VR::BackpackInteractable>()) {
    node().AddComponent<VR::BackpackInteractable>();
  } else {
    onClicked.AddListener({this, &RegisteredInteractable::OnClicked});
  }
  for (auto& interaction : _interactions) {
    if (!interaction.animationClip) continue;
    interaction.animationClip->legacy = true;
    // Each clip is added under its own name, the key by which SetState and AnimationState find it
    // again.
    if (_animation) _animation->AddClip(interaction.animationClip, interaction.animationClip->name);
  }
  // Puts the object into its start state. The extensions are collected only afterwards, so there
  // are none to reset yet.
  ResetState(true, false);
  for (AbstractInteractableExtension* extension : node().GetComponents<AbstractInteractableExtension>()) {
    _extensions.emplace_back(extension);
    extension->Init(*this);
  }
  // An editor value of 0 becomes 0.1, while 2.5 stays as it is.
  selectionDistance = std::max(selectionDistance, 0.1f);
}

void RegisteredInteractable::OnEnable() {
  RegisteredAssetBase::OnEnable();
  // Looked up at every enable, so a locator or update hub that did not exist at creation can still
  // be picked up later.
  if (auto* locator = Tarnwick::Services::ServiceLocator::IsInstantiated()
                          ? Tarnwick::Services::ServiceLocator::Instance()
                          : nullptr)
    _soundService = locator->GetService<SoundService>();
  if (UpdateManager::IsInstantiated()) _updateManager = UpdateManager::Instance();
}

void RegisteredInteractable::OnDestroy() {
  // The hub must not go on calling TrackAnimation on a destroyed object.
  StopTracking();
  RegisteredAssetBase::OnDestroy();
}

// ----- properties -----

bool RegisteredInteractable::IsInteractable() const {
  // Without a game manager the global switch counts as on, leaving the local flag and the distance
  // to decide.
  const bool global =
      !GameManager::IsInstantiated() || GameManager::Instance()->globalIsInteractablesEnabled();
  return _localIsInteractable && global && !currentlyHiddenThroughDistance;
}

void RegisteredInteractable::SetIsInteractable(bool value) {
  _localIsInteractable = value;
  // Fires on every call, even when the value stays the same.
  onLocalIsInteractableChanged.Invoke(value);
}

bool RegisteredInteractable::IsVisible() const {
  CameraManager* cameras = GameManager::IsInstantiated() ? GameManager::Instance()->CameraManager() : nullptr;
  const engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
  if (!camera) return false;
  const engine::Vector3 p = camera->WorldToViewportPoint(node().position());
  // Tests only the node's position, not its extent: a point at x 0.5 and y 1.2 counts as outside
  // although part of the object may reach into the picture.
  return p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f;
}

engine::AnimationClipPtr RegisteredInteractable::AnimationClip() const {
  return interaction_ ? interaction_->animationClip : nullptr;
}

engine::AnimationState* RegisteredInteractable::AnimationState() const {
  engine::Animation* animation = _animation.Get();
  const engine::AnimationClipPtr& clip = interaction_ ? interaction_->animationClip : nullptr;
  return animation && clip ? (*animation)[clip->name] : nullptr;
}

float RegisteredInteractable::AnimationProgress() const {
  const engine::AnimationState* state = AnimationState();
  // Whatever is not playing counts as finished: no clip, no animation component and a clip that
  // has ended all give 1.
  return state && _animation->isPlaying() ? state->normalizedTime() : 1.0f;
}

engine::audio::SoundEventEmitter* RegisteredInteractable::SoundEmitter() const {
  return _soundEmitter ? _soundEmitter->SoundEmitter() : nullptr;
}

bool RegisteredInteractable::isInventoryOpener() const {
  const UIManager* ui = RideUI();
  // The item is tested first, so that an object without an item does not match an interface
  // without an opener item.
  return _inventoryItem && ui && ui->menuOpenerItem == _inventoryItem;
}

bool RegisteredInteractable::canOpenInventory() const {
  // An opener that names no inventory interaction can open at any time; one that names it needs it
  // found at creation and enabled now.
  return isInventoryOpener() &&
         (_inventoryInteractionName.empty() || (_inventoryInteraction && _inventoryInteraction->Enabled));
}

// ----- interactions by name -----

bool RegisteredInteractable::TryGetInteraction(std::string_view name, Roadmoor::Interaction*& interaction) {
  // With duplicate names the first in the list wins. On failure the output is set to null, so an
  // old pointer does not survive in the caller.
  const auto it = std::ranges::find(_interactions, name, &Roadmoor::Interaction::name);
  interaction = it == _interactions.end() ? nullptr : &*it;
  return interaction != nullptr;
}

bool RegisteredInteractable::HasInteraction(std::string_view name) const {
  return std::ranges::find(_interactions, name, &Roadmoor::Interaction::name) != _interactions.end();
}

std::vector<Roadmoor::Interaction*> RegisteredInteractable::FilterInteractions(bool enabledState) {
  // Keeps the list order, which decides what OnClicked finds at the front, and returns pointers to
  // the elements themselves, not copies.
  std::vector<Roadmoor::Interaction*> filtered;
  for (auto& interaction : _interactions)
    if (interaction.Enabled == enabledState) filtered.push_back(&interaction);
  return filtered;
}

void RegisteredInteractable::SetInteractionEnabled(std::string_view name, bool value) {
  Roadmoor::Interaction* interaction = nullptr;
  if (TryGetInteraction(name, interaction)) {
    interaction->Enabled = value;
    return;
  }
  engine::Log::Error(value ? fmt::format("Cannot enable interaction <i>'{0}'</i>: invalid name!", name)
                           : fmt::format("Cannot disable interaction <i>'{0}'</i>: invalid name!", name),
                     this);
}

void RegisteredInteractable::SetInteractionUnskippable(std::string_view name, bool value) {
  Roadmoor::Interaction* interaction = nullptr;
  if (TryGetInteraction(name, interaction)) {
    interaction->unskipable = value;
    return;
  }
  engine::Log::Error(value
                         ? fmt::format("Cannot set interaction <i>'{0}'</i> unskippable: invalid name!", name)
                         : fmt::format("Cannot set interaction <i>'{0}'</i> skippable: invalid name!", name),
                     this);
}

void RegisteredInteractable::SetAllInteractionsEnabled(bool value) {
  for (auto& interaction : _interactions) interaction.Enabled = value;
}

bool RegisteredInteractable::InvokeInteraction(std::string_view name) {
  Roadmoor::Interaction* interaction = nullptr;
  if (!TryGetInteraction(name, interaction)) {
    engine::Log::Error(fmt::format("Cannot invoke interaction <i>'{0}'</i>: invalid name!", name), this);
    return false;
  }
  // Enabled is not checked here, so the narrative can run an interaction the player cannot choose.
  // The returned true means that the name was found, not that the state changed.
  interaction->OnInteraction();
  return true;
}

// ----- player input -----

void RegisteredInteractable::HandleClick() {
  InteractionContext context;
  HandleClick(context);
}

void RegisteredInteractable::HandleClick(InteractionContext& context) {
  // Filled in before any event fires. OnClicked, subscribed to onClicked in Awake, runs ahead of
  // the context listeners, so they may already find the new state.
  context.interactable = this;
  onInteracted.Invoke();
  onClicked.Invoke();
  onClickedWithContext.Invoke(context);
}

void RegisteredInteractable::OnClicked() {
  const auto enabled = FilterInteractions(true);
  // In Auto mode a single enabled interaction without onlyInLookAt runs directly; none, or two,
  // open the inspection screen, where the player can look or choose.
  const bool inspect = _lookAtMode == LookAtMode::Always ||
                       (_lookAtMode == LookAtMode::Auto &&
                        (Roadmoor::Interaction::AnyRequiresLookat(enabled) || enabled.size() != 1));
  if (inspect) {
    if (UIManager* ui = RideUI()) ui->DisplayLookAt(*this);
    return;
  }
  // Reached with an empty list only in a mode other than Always and Auto; such a mode runs the
  // first of several enabled interactions.
  if (!enabled.empty()) enabled.front()->OnInteraction();
}

Cindervale::LocaKey RegisteredInteractable::GetCurrentInteractionKey() {
  const auto enabled = FilterInteractions(true);
  // The size test also protects front() below from an empty list.
  if (Roadmoor::Interaction::AnyRequiresLookat(enabled) || enabled.size() != 1 ||
      _lookAtMode == LookAtMode::Always)
    return Cindervale::LocaKey::Create("Inspect");
  return enabled.front()->locaKey();
}

void RegisteredInteractable::StartHighlight() {
  onStartHover.Invoke();
  // Hover listeners are told even when the object cannot be used; only the visible highlight
  // depends on it.
  if (!IsInteractable()) return;
  if (Highlight* glow = highlight_.Get()) {
    glow->StartHighlight();
    return;
  }
  UI::UIInteractable* marker = MarkerOf(*this);
  engine::Log::Warning("[Interactable] Force interactable '" + node().name() + "' visible.", this);
  if (marker) marker->ForcePanelVisible(true);
}

void RegisteredInteractable::EndHighlight() {
  onStopHover.Invoke();
  // Unlike the start, the end does not ask IsInteractable, so a highlight still goes out when the
  // object was switched off during the hover.
  if (Highlight* glow = highlight_.Get()) {
    glow->EndHighlight();
    return;
  }
  engine::Log::Info("[Interactable] Stop forcing interactable '" + node().name() + "' visible.", this);
  if (UI::UIInteractable* marker = MarkerOf(*this)) {
    marker->ForcePanelVisible(false);
  } else {
    engine::Log::Error(
        "[Interactable] FAILED Stop forcing interactable '" + node().name() + "', uiInteractable is NULL.",
        this);
  }
}

// ----- state -----

void RegisteredInteractable::OnInteraction(Roadmoor::Interaction& interaction) {
  // A mirrored clip takes over where the running one stands: at progress 0.3 the next starts at
  // 0.7, so opening turns into closing without a jump. This is read before SetState replaces
  // interaction_, on which AnimationProgress depends. In other cases the clip starts at 0.
  const float progress =
      _animationMode == AnimationMode::PlayMirrored && duringAnimation_ ? 1.0f - AnimationProgress() : 0.0f;
  SetState(interaction.name, progress, true, true, true);
}

bool RegisteredInteractable::SetState(std::string_view interactionName, float progress,
                                      bool triggerSoundEvents, bool triggerStateEvent, bool trackAnimation) {
  Roadmoor::Interaction* interaction = nullptr;
  if (!TryGetInteraction(interactionName, interaction)) return false;
  return SetState(interaction, progress, triggerSoundEvents, triggerStateEvent, trackAnimation);
}

bool RegisteredInteractable::SetState(Roadmoor::Interaction* interaction, float progress,
                                      bool triggerSoundEvents, bool /*triggerStateEvent*/,
                                      bool trackAnimation) {
  if (!interaction) return false;
  // Refused before anything is changed. Only tracked clips set duringAnimation_, so an untracked
  // one does not block the next state.
  if (_animationMode == AnimationMode::WaitUntilFinished && duringAnimation_) return false;
  interaction_ = interaction;

  engine::Animation* animation = _animation.Get();
  if (animation && interaction->animationClip) {
    const std::string& clip = interaction->animationClip->name;
    animation->Stop();
    animation->Play(clip);
    // The time is set after Play and before Sample, so the pose sampled is the one at progress;
    // the start state relies on this to show the end of its clip.
    if (engine::AnimationState* state = (*animation)[clip]) state->SetNormalizedTime(progress);
    animation->Sample();
    // Tracking needs the general hub; without one the clip plays untracked.
    if (trackAnimation && !duringAnimation_ && _updateManager) {
      for (const auto& extension : _extensions)
        if (extension) extension->OnAnimationStart();
      if (!trackingOn_) {
        // Remembers the hub subscribed to, since OnEnable may replace _updateManager before the
        // subscription is removed.
        trackingOn_ = _updateManager;
        trackingOn_->onUpdate.Add({this, &RegisteredInteractable::TrackAnimation});
      }
      duringAnimation_ = true;
    }
  }

  if (triggerSoundEvents && HasSoundEmitter()) {
    // The mode of the new interaction, not of the one before, decides whether the sound still
    // playing is cut off, even if no new sound follows.
    if (interaction->soundSync == Roadmoor::Interaction::SoundSyncMode::SyncWithState)
      SoundEventEmitterExtensions::StopEvent(SoundEmitter());
    if (interaction->hasValidSoundEvent())
      SoundEventEmitterExtensions::PlayEvent(SoundEmitter(), interaction->soundEvent);
  }

  onStateChanged.Invoke();
  return true;
}

void RegisteredInteractable::TrackAnimation() {
  // Also runs on the step that finds the clip ended, so extensions get a last update before their
  // stop.
  for (const auto& extension : _extensions)
    if (extension) extension->OnAnimationUpdate();
  if (!_animation) {
    // Without its clip nothing would end the tracking, and a WaitUntilFinished object would
    // refuse every state from here on.
    engine::Log::Error("_animation is null, avoided MissingReferenceException", this);
    StopTracking();
    duringAnimation_ = false;
    for (const auto& extension : _extensions)
      if (extension) extension->OnAnimationStop();
    return;
  }
  if (!duringAnimation_ || _animation->isPlaying()) return;

  // Tracking is ended before anyone is told, so a listener can set a new state at once:
  // WaitUntilFinished does not refuse it and its clip subscribes afresh.
  StopTracking();
  duringAnimation_ = false;
  for (const auto& extension : _extensions)
    if (extension) extension->OnAnimationStop();
  if (interaction_) {
    if (NarrativeSystemManager* hub = RideRoot::NarrativeHub())
      hub->eventSystem.SendEvent(node().name() + "." + interaction_->name + ".AnimationEnded");
    interaction_->onAnimationEnded.Invoke();
    engine::audio::SoundEventEmitter* emitter = SoundEmitter();
    if (emitter && emitter->IsPlaying() &&
        interaction_->soundSync == Roadmoor::Interaction::SoundSyncMode::SyncWithAnimation)
      SoundEventEmitterExtensions::StopEvent(emitter);
  }
  // OnAddedToInventory left the removal to this step so that the pickup clip could be seen to its
  // end.
  if (_duringInventoryPickup) RemoveAfterInventoryPickup();
}

void RegisteredInteractable::StopTracking() {
  // The hub may be gone before this object; then there is nothing to unsubscribe from.
  if (UpdateManager* hub = trackingOn_.Get())
    hub->onUpdate.Remove({this, &RegisteredInteractable::TrackAnimation});
  trackingOn_ = nullptr;
}

void RegisteredInteractable::ResetState(bool resetState, bool resetExtensions) {
  if (resetState) {
    for (auto& interaction : _interactions) interaction.Reset();
    // A reset during a tracked clip must not be refused by WaitUntilFinished, nor leave the
    // step subscribed (a later clip would subscribe it a second time).
    StopTracking();
    duringAnimation_ = false;
    Roadmoor::Interaction* start = nullptr;
    // Progress 1 puts the object at the end of the start clip, with no sound and no tracking. If
    // the start name is not found, interaction_ stays as it was.
    if (TryGetInteraction(_startInteraction, start)) SetState(start, 1.0f, false, false, false);
  }
  if (resetExtensions) {
    for (const auto& extension : _extensions)
      if (extension) extension->Reset();
  }
}

bool RegisteredInteractable::SetStateFromSavegame(std::string_view interactionName, float progress,
                                                  const std::vector<std::string>& enabledInteractions) {
  // Everything is switched off first, so an interaction missing from the saved list ends up
  // disabled whatever its editor setting.
  SetAllInteractionsEnabled(false);
  for (const std::string& name : enabledInteractions) EnableInteraction(name);
  // wasAddedToInventory has to be restored before this call. A collected object is put away again
  // instead of getting a state, hence the false.
  if (wasAddedToInventory) {
    RemoveAfterInventoryPickup();
    return false;
  }
  // An edited save may hold anything here.
  if (std::isnan(progress) || progress < 0.0f || progress > 1.0f) {
    // NaN needs its own test, because comparisons with it are false and clamp would let it
    // through. NaN becomes 1, 1.7 becomes 1 and -0.2 becomes 0.
    const float fixed = std::isnan(progress) ? 1.0f : std::clamp(progress, 0.0f, 1.0f);
    engine::Log::Warning(
        fmt::format("[Interactable] Saved progress {0} of interactable <i>'{1}'</i> is not between 0 "
                    "and 1; restored at {2}.",
                    progress, node().name(), fixed),
        this);
    progress = fixed;
  }
  // A saved progress of 1 restores a finished state silently; 0.4 resumes the clip from there with
  // its sound.
  return SetState(interactionName, progress, progress != 1.0f, false, true);
}

// ----- inventory -----

void RegisteredInteractable::OnAddedToInventory() {
  _localIsInteractable = false;
  wasAddedToInventory = true;
  // An inventory interaction that was not found at creation has nothing to play.
  if (_inventoryInteraction) {
    _duringInventoryPickup = true;
    // If the object is already in its inventory interaction, that is not played again. If
    // WaitUntilFinished refuses it because another clip is running, the pickup completes when that
    // clip ends.
    if (interaction_ != _inventoryInteraction) _inventoryInteraction->OnInteraction();
    if (duringAnimation_) return;  // the tracking step finishes the pickup
  }
  RemoveAfterInventoryPickup();
}

void RegisteredInteractable::RemoveAfterInventoryPickup() {
  _duringInventoryPickup = false;
  // Set here as well, because loading a save comes here without passing through
  // OnAddedToInventory.
  _localIsInteractable = false;
  // An activateable set explicitly goes before the one on the node. Switching off through it lets
  // a checkpoint store the change.
  RegisteredActivateable* activateable =
      inventoryActivateable ? inventoryActivateable.Get() : node().GetComponent<RegisteredActivateable>();
  if (activateable) {
    activateable->SetActiveState(false);
    return;
  }
  engine::Log::Error(
      "Interactable " + node().name() +
          " is picked up to inventory and needs to be disabled. But no Activateable is found on the "
          "same SceneNode, so this might cause it to reappear when reloading after this point!",
      this);
  node().SetActive(false);
}

void RegisteredInteractable::TriggerLookAtSound(LookAtEvent lookAtEvent,
                                                const Roadmoor::Interaction* triggeredInteraction) {
  // An interaction with a valid sound of its own takes the place of the screen's enter or exit
  // sound, so the two do not overlap.
  if (triggeredInteraction && triggeredInteraction->hasValidSoundEvent()) return;
  const std::string& path =
      lookAtEvent == LookAtEvent::Enter ? _enterLookAtSoundEvent : _exitLookAtSoundEvent;
  if (!path.empty()) SoundEventEmitterExtensions::PlayEvent(SoundEmitter(), path);
}

}  // namespace Roadmoor
