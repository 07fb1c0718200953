#pragma once
// RegisteredInteractable: a scene object the player can use (the car's window, its mirror),
// registered under its scene-node name, with its named interactions in configured order
// (the window's "Open" and "Close"). Using an interaction sends the narrative event
// "<node>.<interaction>", makes that interaction the object's state, plays its clip and
// sound, and when the clip ends sends "<node>.<interaction>.AnimationEnded".
//   Awake (creation)    highlight; registration by scope; emitter and animation from the
//                       node; interaction keys; inventory interaction; click reaction (or
//                       the backpack); clips onto the animation; the start state; the
//                       extensions of the node; selectionDistance at least 0.1
//   OnEnable (every)    registration by scope, then the audio service and the general
//                       update hub, when they exist
//   tracking step       while a tracked clip runs, on the general hub's onUpdate (frame
//                       step 4). Clips advance in the frame's animation step after the
//                       updates, so the end of a clip is seen in the frame after it stopped.
// The user interface's markers and the hand pointers call HandleClick, StartHighlight and
// EndHighlight and test IsInteractable themselves; the narrative and puzzles call
// InvokeInteraction, the enabling operations and IsInteractable. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/data/BoundEvent.h"
#include "engine/data/NodeTemplate.h"
#include "framework/updates/Hubs.h"
#include "interaction/InteractionContext.h"
#include "interaction/LookAtEvent.h"
#include "interaction/RegisteredActivateable.h"
#include "interaction/RegisteredAssetBase.h"
#include "ui/localization/LocaKey.h"

namespace engine {
class Camera;
namespace audio {
class SoundEventEmitter;
}
}  // namespace engine

namespace Roadmoor {

class AbstractInteractableExtension;
class Highlight;
class InventoryItem;
class RegisteredInteractable;
class RegisteredSoundEmitter;
class SoundService;

// One named use of an interactable, set in the editor; its name is the second half of the
// narrative event the use sends.
struct Interaction {
  enum class SoundSyncMode {
    NoSync = 0,
    SyncWithAnimation = 1,  // the running sound stops when the clip ends
    SyncWithState = 2,      // the running sound stops when this interaction becomes the state
  };

  Interaction() = default;
  Interaction(std::string interactionName)
      : name(std::move(interactionName)) {}  // NOLINT: a name reads as one

  // Set in the editor.
  std::string name;
  bool _enabled = true;
  bool unskipable = false;    // the inspection screen may not be cancelled while it is offered
  bool onlyInLookAt = false;  // only offered on the inspection screen
  engine::AnimationClipPtr animationClip;
  SoundSyncMode soundSync = SoundSyncMode::SyncWithAnimation;
  std::string soundEvent;
  engine::BoundEvent<> onInteracted;
  engine::BoundEvent<> onAnimationEnded;

  // Run time.
  std::string LocalizationKey;  // "<node>.<name>"
  engine::Ref<RegisteredInteractable> Interactable;
  bool Enabled = true;

  [[nodiscard]] Cindervale::LocaKey locaKey() const {
    return Cindervale::LocaKey::Interaction(LocalizationKey);
  }
  [[nodiscard]] bool hasValidSoundEvent() const { return !soundEvent.empty(); }

  void Init(std::string localizationKey, RegisteredInteractable& interactable);
  void Reset() { Enabled = _enabled; }
  // Sends the narrative event and hands the use to the owner, then fires onInteracted
  // (also without an owner). The event goes out even when the owner refuses the state.
  void OnInteraction();

  [[nodiscard]] static bool AnyRequiresLookat(const std::vector<Interaction*>& list);
};

class RegisteredInteractable : public RegisteredAssetBase<RegisteredInteractable> {
 public:
  enum class LookAtMode { Auto = 0, Always = 1, Never = 2 };
  enum class AnimationMode {
    WaitUntilFinished = 0,  // a new state is refused while a tracked clip runs
    PlayFromStart = 1,
    PlayMirrored = 2,  // a new state starts at 1 minus the running clip's progress
  };

  // Set in the editor.
  std::shared_ptr<InventoryItem> _inventoryItem;
  std::string _inventoryInteractionName;                      // played at a pickup; empty for none
  engine::Ref<RegisteredActivateable> inventoryActivateable;  // empty: the one on this node
  bool _localIsInteractable = true;
  bool showInteractableMarker = true;
  bool showInteractableText = true;
  bool disableIfFarAway = true;
  float sqrDistanceAtWhichToHide = 1000.0f;  // squared distance
  float selectionDistance = 0.1f;            // viewport distance; at least 0.1 from creation on
  LookAtMode _lookAtMode = LookAtMode::Auto;
  std::shared_ptr<engine::NodeTemplate> _lookAtModel;
  std::string _enterLookAtSoundEvent;
  std::string _exitLookAtSoundEvent;
  engine::Ref<engine::Animation> _animation;          // empty: the one on this node
  engine::Ref<RegisteredSoundEmitter> _soundEmitter;  // empty: the one on this node
  std::string _startInteraction;
  AnimationMode _animationMode = AnimationMode::WaitUntilFinished;
  std::vector<Roadmoor::Interaction> _interactions;
  engine::BoundEvent<> onClicked;
  engine::BoundEvent<> onHover;            // fired by the user interface's markers
  engine::BoundEvent<> onStoppedHovering;  // fired by the user interface's markers
  engine::BoundEvent<> onStateChanged;     // every accepted state change

  // For code.
  engine::DelegateList<void(InteractionContext&)> onClickedWithContext;
  engine::DelegateList<void()> onStartHover;
  engine::DelegateList<void()> onStopHover;
  engine::DelegateList<void()> onInteracted;
  engine::DelegateList<void(bool)> onLocalIsInteractableChanged;

  // Run time.
  bool currentlyHiddenThroughDistance = false;
  bool wasAddedToInventory = false;
  float sqrDistanceToPlayer = 0.0f;
  std::string overrideDisplayName;  // set by the user interface to replace the marker's name

  // --- properties ---
  // Its own flag, the game-wide mute and not hidden by distance.
  [[nodiscard]] bool IsInteractable() const;
  // Writes its own flag and fires onLocalIsInteractableChanged, also when unchanged.
  void SetIsInteractable(bool value);
  // In the view of the camera manager's main camera (x and y in [0, 1]; depth untested).
  [[nodiscard]] bool IsVisible() const;
  [[nodiscard]] bool NeedsCanvas() const { return !highlight_; }
  // The normalised time of the current clip while it plays; else 1.
  [[nodiscard]] float AnimationProgress() const;
  [[nodiscard]] bool HasAnimationState() const { return AnimationState() != nullptr; }
  [[nodiscard]] engine::AnimationClipPtr AnimationClip() const;
  [[nodiscard]] engine::AnimationState* AnimationState() const;
  [[nodiscard]] bool HasSoundEmitter() const { return SoundEmitter() != nullptr; }
  [[nodiscard]] engine::audio::SoundEventEmitter* SoundEmitter() const;
  [[nodiscard]] bool HasInventoryInteraction() const { return !_inventoryInteractionName.empty(); }
  // Its item is the user interface's menu-opener item.
  [[nodiscard]] bool isInventoryOpener() const;
  [[nodiscard]] bool canOpenInventory() const;
  [[nodiscard]] Cindervale::LocaKey locaKey() const {
    return Cindervale::LocaKey::Interactable(LocalizationKey());
  }
  [[nodiscard]] Cindervale::LocaKey GetCurrentInteractableKey() const { return locaKey(); }
  [[nodiscard]] const std::shared_ptr<engine::NodeTemplate>& LookAtModel() const { return _lookAtModel; }
  [[nodiscard]] const std::string& LocalizationKey() const { return localizationKey_; }
  // The current interaction, the object's state; null before the first state.
  [[nodiscard]] Roadmoor::Interaction* Interaction() const { return interaction_; }
  [[nodiscard]] bool DuringAnimation() const { return duringAnimation_; }
  [[nodiscard]] Highlight* highlight() const { return highlight_.Get(); }
  [[nodiscard]] const std::vector<Roadmoor::Interaction>& interactions() const { return _interactions; }
  [[nodiscard]] std::vector<Roadmoor::Interaction>& interactions() { return _interactions; }

  // --- interactions by name (exact, case-sensitive, first in configured order) ---
  bool TryGetInteraction(std::string_view name, Roadmoor::Interaction*& interaction);
  [[nodiscard]] bool HasInteraction(std::string_view name) const;
  [[nodiscard]] std::vector<Roadmoor::Interaction*> FilterInteractions(bool enabledState);
  void SetInteractionEnabled(std::string_view name, bool value);
  void EnableInteraction(std::string_view name) { SetInteractionEnabled(name, true); }
  void DisableInteraction(std::string_view name) { SetInteractionEnabled(name, false); }
  void SetInteractionUnskippable(std::string_view name, bool value);
  void SetAllInteractionsEnabled(bool value);
  // Runs the interaction whatever its Enabled and IsInteractable say.
  bool InvokeInteraction(std::string_view name);

  // --- player input ---
  void HandleClick();
  void HandleClick(InteractionContext& context);
  void StartHighlight();
  void EndHighlight();
  // The action text key of the object's marker: its single plain interaction's, else "Inspect".
  [[nodiscard]] Cindervale::LocaKey GetCurrentInteractionKey();

  // --- state ---
  bool SetState(std::string_view interactionName, float progress, bool triggerSoundEvents,
                bool triggerStateEvent, bool trackAnimation);
  bool SetState(Roadmoor::Interaction* interaction, float progress, bool triggerSoundEvents,
                bool triggerStateEvent, bool trackAnimation);
  bool SetStateFromGameplay(std::string_view interactionName, float progress) {
    return SetState(interactionName, progress, true, true, true);
  }
  // After the progress record has written _localIsInteractable and wasAddedToInventory.
  // False for a picked-up object, which is switched off instead.
  bool SetStateFromSavegame(std::string_view interactionName, float progress,
                            const std::vector<std::string>& enabledInteractions);
  void ResetState(bool resetState, bool resetExtensions);
  void OnInteraction(Roadmoor::Interaction& interaction);

  // --- inventory ---
  void OnAddedToInventory();
  void RemoveAfterInventoryPickup();

  // Called by the user interface each frame for every marker.
  void SetSqrDistanceToPlayer(float d) {
    sqrDistanceToPlayer = d;
    if (disableIfFarAway && sqrDistanceAtWhichToHide > 0.0f)
      currentlyHiddenThroughDistance = d > sqrDistanceAtWhichToHide;
  }
  void TriggerLookAtSound(LookAtEvent lookAtEvent, const Roadmoor::Interaction* triggeredInteraction);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnClicked();
  void TrackAnimation();
  void StopTracking();

  std::string localizationKey_;
  Roadmoor::Interaction* interaction_ = nullptr;
  Roadmoor::Interaction* _inventoryInteraction = nullptr;
  bool duringAnimation_ = false;
  bool _duringInventoryPickup = false;
  std::vector<engine::Ref<AbstractInteractableExtension>> _extensions;
  engine::Ref<SoundService> _soundService;
  engine::Ref<UpdateManager> _updateManager;
  engine::Ref<Highlight> highlight_;
  // The hub the tracking step is subscribed to, so it leaves the one it joined.
  engine::Ref<UpdateManager> trackingOn_;
};

}  // namespace Roadmoor
