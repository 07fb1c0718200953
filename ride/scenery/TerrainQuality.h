#pragma once
// TerrainQuality: keeps its node's terrain at the quality level's terrain settings. It
// follows the settings record's quality event from creation, and again whenever it is
// enabled (subscribed once at a time), until it is disabled; it applies once in its first
// frame. Applying copies the current quality configuration's eleven terrain values.
// Without a terrain on its node it logs one error naming the node and applies nothing.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Terrain.h"
#include "framework/settings/SettingsService.h"

namespace Roadmoor {

class TerrainQuality : public engine::Component {
 public:
  void Apply();

  engine::Ref<engine::Terrain> terrain;
  engine::Ref<Tarnwick::Persistence::SettingsService> settingsService;

 protected:
  void Awake() override;
  void OnEnable() override { Subscribe(); }
  void Start() override { Apply(); }
  void OnDisable() override;

 private:
  void Subscribe();

  std::shared_ptr<Tarnwick::Persistence::SettingsData> settings_;
  bool subscribed_ = false;
};

}  // namespace Roadmoor
