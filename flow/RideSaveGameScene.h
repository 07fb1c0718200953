#pragma once
// RideSaveGameScene: the ride scene as a ride's progress record captures and restores it,
// over the ride root: its narrative hub (the last added graph controller's store, the ride's
// global variables, the checkpoints, the current environment), the interaction mute and the
// scene-object registry (interactables with their numeric extensions, activateables,
// effects, environments). The ride root owns one and installs it while it lives.
#include "framework/savegame/SaveGameScene.h"

namespace Roadmoor {

class GameManager;

class RideSaveGameScene final : public Tarnwick::Persistence::SaveGameScene {
 public:
  explicit RideSaveGameScene(GameManager& root) : root_(root) {}

  engine::graph::GraphBlackboard* GraphBlackboard() override;
  std::string RideText(const std::string& name) override;
  float RideFloat(const std::string& name) override;
  void SetRideText(const std::string& name, const std::string& value) override;
  std::string CurrentEnvironmentName() override;

  bool GlobalInteractablesEnabled() override;
  void RestoreGlobalInteractablesEnabled(bool enabled) override;
  void EachInteractable(const std::function<void(Interactable&)>& visit) override;
  void EachActivateableToSave(const std::function<void(const std::string&, bool)>& visit) override;
  void SetActivateableState(const std::string& name, bool active) override;
  void EachEffectToSave(const std::function<void(Tarnwick::Persistence::SerializableEffect)>& visit) override;
  void RestoreEffect(const Tarnwick::Persistence::SerializableEffect& saved) override;

  bool HasCheckpoint(const std::string& name) override;
  void ContinueFromCheckpoint(const std::string& name, const std::string& environment, float carSpeed) override;

 private:
  GameManager& root_;
};

}  // namespace Roadmoor
