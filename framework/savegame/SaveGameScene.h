#pragma once
// SaveGameScene: the ride scene as a ride's progress record captures and restores it. The
// scene's objects (the ride root, its narrative hub and registry, interactables,
// activateables, effects, environments, checkpoints, cars) live in the folders above the
// framework, so the ride root installs an implementation while it lives (Install in its
// creation, Uninstall in its destruction); without one there is no ride scene and the
// record captures and restores nothing of it. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/savegame/SerializableEffect.h"

namespace engine::graph {
class GraphBlackboard;
}

namespace Tarnwick::Persistence {

class SaveGameScene {
 public:
  // One registered interactable, as its entry in the record sees it.
  class Interactable {
   public:
    virtual ~Interactable() = default;
    [[nodiscard]] virtual const std::string& ObjectName() const = 0;
    // Its own interactable flag, without the game-wide mute.
    [[nodiscard]] virtual bool LocalIsInteractable() const = 0;
    [[nodiscard]] virtual bool WasAddedToInventory() const = 0;
    // The current interaction's name; empty when it has none.
    [[nodiscard]] virtual std::string InteractionName() const = 0;
    [[nodiscard]] virtual float AnimationProgress() const = 0;
    // Names of its enabled interactions, in configured order.
    [[nodiscard]] virtual std::vector<std::string> EnabledInteractionNames() const = 0;
    // Writes both flags (no callbacks), then SetStateFromSavegame.
    virtual void Restore(bool localIsInteractable, bool wasAddedToInventory, const std::string& interactionName,
                         float interactionProgress, const std::vector<std::string>& enabledInteractions) = 0;
    // The object name of the numeric extension on its object, or nothing without one.
    [[nodiscard]] virtual std::optional<std::string> ExtensionName() const = 0;
    [[nodiscard]] virtual float ExtensionValue() const = 0;
    virtual void SetExtensionValue(float value) = 0;
  };

  virtual ~SaveGameScene() = default;

  static void Install(SaveGameScene* scene) { current_ = scene; }
  static void Uninstall(const SaveGameScene* scene) {
    if (current_ == scene) current_ = nullptr;
  }
  // Null while no ride root exists.
  [[nodiscard]] static SaveGameScene* Current() { return current_; }

  // The store of the narrative hub's last added graph controller; null without one.
  [[nodiscard]] virtual engine::graph::GraphBlackboard* GraphBlackboard() = 0;
  // The ride's global variables (the store named after the ride); zero values when absent.
  [[nodiscard]] virtual std::string RideText(const std::string& name) = 0;
  [[nodiscard]] virtual float RideFloat(const std::string& name) = 0;
  virtual void SetRideText(const std::string& name, const std::string& value) = 0;
  // The name of the hub's current environment; empty for none.
  [[nodiscard]] virtual std::string CurrentEnvironmentName() = 0;

  [[nodiscard]] virtual bool GlobalInteractablesEnabled() = 0;
  virtual void RestoreGlobalInteractablesEnabled(bool enabled) = 0;
  // Every registered interactable alive, in registration order.
  virtual void EachInteractable(const std::function<void(Interactable&)>& visit) = 0;
  // Every registered activateable alive whose state differs from its default: name, state.
  virtual void EachActivateableToSave(const std::function<void(const std::string&, bool)>& visit) = 0;
  // The live activateable of that name, when there is one.
  virtual void SetActivateableState(const std::string& name, bool active) = 0;
  // Every registered effect that needs saving.
  virtual void EachEffectToSave(const std::function<void(SerializableEffect)>& visit) = 0;
  // The registered effect of that name, when there is one.
  virtual void RestoreEffect(const SerializableEffect& saved) = 0;

  // Whether the hub's checkpoint table holds a checkpoint of that name.
  [[nodiscard]] virtual bool HasCheckpoint(const std::string& name) = 0;
  // Resumes the ride at that checkpoint with the registered environment of that name (none
  // when empty or unknown) and the car's speed.
  virtual void ContinueFromCheckpoint(const std::string& name, const std::string& environment, float carSpeed) = 0;

 private:
  static inline SaveGameScene* current_ = nullptr;
};

}  // namespace Tarnwick::Persistence
