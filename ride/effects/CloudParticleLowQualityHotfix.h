#pragma once
// CloudParticleLowQualityHotfix: at creation, at the two lowest quality levels, thins out
// the cloud particles (fewer and bigger). Later quality changes neither undo nor apply it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "framework/settings/SettingsData.h"

namespace Roadmoor {

class CloudParticleLowQualityHotfix : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> psysList;
  int maxParticlesOverride = 250;
  float startSizeOverride = 500.0f;

  std::shared_ptr<Tarnwick::Persistence::SettingsData> data;

 protected:
  void Awake() override;
};

}  // namespace Roadmoor
