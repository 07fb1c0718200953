/*
 * Reads the running ride for a progress record and writes a record back into it. Calls go through
 * the ride root afresh: to the narrative hub for variables, environment and checkpoints, to the
 * interactable state for the mute, and to the static registry for scene objects. No hub pointer is
 * kept between calls, so a missing hub gives an empty, zero, false or null answer, and writes to
 * it are dropped. Saving walks the registry with a visitor; activateables and effects are restored
 * one at a time by name, interactables through the visited adapter.
 */
#include "flow/RideSaveGameScene.h"

#include "flow/GameManager.h"
#include "interaction/extensions/InteractableExtensionValue.h"
#include "interaction/RegisteredActivateable.h"
#include "interaction/RegisteredInteractable.h"
#include "narrative/nodes/CheckPointNarrativeNode.h"
#include "presentation/effects/Effect.h"

namespace Roadmoor {

namespace {

// One registered interactable as its record entry sees it.
class SavedInteractable final : public Tarnwick::Persistence::SaveGameScene::Interactable {
 public:
  // Must run before any other method, since they dereference interactable_ unchecked. It replaces
  // both pointers together, so an extension of the previous interactable never lingers.
  void Set(RegisteredInteractable& interactable) {
    interactable_ = &interactable;
    extension_ = interactable.node().GetComponent<InteractableExtensionValue>();
  }

  const std::string& ObjectName() const override { return interactable_->node().name(); }
  bool LocalIsInteractable() const override { return interactable_->_localIsInteractable; }
  bool WasAddedToInventory() const override { return interactable_->wasAddedToInventory; }
  std::string InteractionName() const override {
    const Interaction* current = interactable_->Interaction();
    return current ? current->name : std::string();
  }
  float AnimationProgress() const override { return interactable_->AnimationProgress(); }
  std::vector<std::string> EnabledInteractionNames() const override {
    std::vector<std::string> names;
    for (const Interaction* interaction : interactable_->FilterInteractions(true)) names.push_back(interaction->name);
    return names;
  }
  // The two flags are written first, so SetStateFromSavegame runs with them already restored.
  void Restore(bool localIsInteractable, bool wasAddedToInventory, const std::string& interactionName,
               float interactionProgress, const std::vector<std::string>& enabledInteractions) override {
    interactable_->_localIsInteractable = localIsInteractable;
    interactable_->wasAddedToInventory = wasAddedToInventory;
    interactable_->SetStateFromSavegame(interactionName, interactionProgress, enabledInteractions);
  }
  // nullopt means there is no extension, which sets it apart from one whose node has an empty
  // name. ExtensionValue alone cannot tell: it gives 0 both for no extension and for a value of 0.
  std::optional<std::string> ExtensionName() const override {
    return extension_ ? std::optional<std::string>(extension_->node().name()) : std::nullopt;
  }
  float ExtensionValue() const override { return extension_ ? extension_->Value : 0.0f; }
  void SetExtensionValue(float value) override {
    if (extension_) extension_->SetValue(value);
  }

 private:
  // Both are borrowed from the scene and only meant for the current visit; extension_ may be null.
  RegisteredInteractable* interactable_ = nullptr;
  InteractableExtensionValue* extension_ = nullptr;
};

}  // namespace

// The pointer leads into the controller's own store, so use it at once and do not keep it: a later
// controller takes its place as the last added one.
engine::graph::GraphBlackboard* RideSaveGameScene::GraphBlackboard() {
  NarrativeSystemManager* hub = root_.NarrativeSystemManager();
  engine::graph::GraphController* controller = hub ? hub->lastAddedGraphController.Get() : nullptr;
  return controller ? &controller->Blackboard() : nullptr;
}

std::string RideSaveGameScene::RideText(const std::string& name) {
  NarrativeSystemManager* hub = root_.NarrativeSystemManager();
  return hub ? hub->GetBlackboardValue<std::string>(name) : std::string();
}

float RideSaveGameScene::RideFloat(const std::string& name) {
  NarrativeSystemManager* hub = root_.NarrativeSystemManager();
  return hub ? hub->GetBlackboardValue<float>(name) : 0.0f;
}

void RideSaveGameScene::SetRideText(const std::string& name, const std::string& value) {
  if (NarrativeSystemManager* hub = root_.NarrativeSystemManager()) hub->SetBlackBoardValue<std::string>(name, value);
}

// An empty name stands for no environment; ContinueFromCheckpoint reads an empty name the same
// way.
std::string RideSaveGameScene::CurrentEnvironmentName() {
  NarrativeSystemManager* hub = root_.NarrativeSystemManager();
  RegisteredEnvironment* environment = hub ? hub->currentEnvironment.Get() : nullptr;
  return environment ? environment->node().name() : std::string();
}

bool RideSaveGameScene::GlobalInteractablesEnabled() { return root_.globalIsInteractablesEnabled(); }

void RideSaveGameScene::RestoreGlobalInteractablesEnabled(bool enabled) {
  root_.globalInteractableState.RestoreFromSaveGame(enabled);
}

// One adapter on the stack serves the whole walk and is aimed at each interactable in turn. A
// visitor must copy what it needs: a reference kept from the first of three would read the second
// one step later, and dangles once the walk returns.
void RideSaveGameScene::EachInteractable(const std::function<void(Interactable&)>& visit) {
  SavedInteractable saved;
  for (const auto& interactable : GameManager::GetEnumerableAssets<RegisteredInteractable>()) {
    if (!interactable) continue;
    saved.Set(*interactable);
    visit(saved);
  }
}

void RideSaveGameScene::EachActivateableToSave(const std::function<void(const std::string&, bool)>& visit) {
  for (const auto& activateable : GameManager::GetEnumerableAssets<RegisteredActivateable>())
    if (activateable && activateable->requiresSerialization())
      visit(activateable->node().name(), activateable->currentState);
}

// A name that the registry does not find is skipped, so a record may mention objects this scene
// lacks.
void RideSaveGameScene::SetActivateableState(const std::string& name, bool active) {
  if (const auto activateable = GameManager::FindAsset<RegisteredActivateable>(name))
    activateable->SetActiveState(active);
}

void RideSaveGameScene::EachEffectToSave(
    const std::function<void(Tarnwick::Persistence::SerializableEffect)>& visit) {
  for (const auto& effect : GameManager::GetEnumerableAssets<Effect>())
    if (effect && effect->needsSerialization()) visit(effect->GetSerializable());
}

void RideSaveGameScene::RestoreEffect(const Tarnwick::Persistence::SerializableEffect& saved) {
  // Tested before the lookup because the name is dereferenced there.
  if (!saved.name) return;
  if (const auto effect = GameManager::FindAsset<Effect>(*saved.name)) effect->RestoreFromSerializable(saved);
}

// Uses find rather than indexing, so asking never adds an entry. A name whose checkpoint is null
// counts as absent.
bool RideSaveGameScene::HasCheckpoint(const std::string& name) {
  NarrativeSystemManager* hub = root_.NarrativeSystemManager();
  if (!hub) return false;
  const auto found = hub->currentCheckpoints.find(name);
  return found != hub->currentCheckpoints.end() && found->second;
}

void RideSaveGameScene::ContinueFromCheckpoint(const std::string& name, const std::string& environment,
                                               float carSpeed) {
  NarrativeSystemManager* hub = root_.NarrativeSystemManager();
  if (!hub) return;
  const auto found = hub->currentCheckpoints.find(name);
  if (found == hub->currentCheckpoints.end() || !found->second) return;
  // Reached only under the conditions HasCheckpoint tests. An empty name passes null without
  // searching the environments.
  RegisteredEnvironment* registered =
      environment.empty() ? nullptr : RideEnvironmentManager::GetEnvironment(environment);
  found->second->ContinueFromHere(registered, carSpeed);
}

}  // namespace Roadmoor
