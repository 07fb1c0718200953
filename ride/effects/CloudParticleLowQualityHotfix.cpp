/*
 * Reads the quality level once, when the component wakes, and at the two lowest levels overwrites
 * the particle limit and start size of the listed systems.
 */
#include "ride/effects/CloudParticleLowQualityHotfix.h"

#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"

namespace Roadmoor {

void CloudParticleLowQualityHotfix::Awake() {
  using Tarnwick::Services::ServiceLocator;
  using Level = Tarnwick::Persistence::SettingsDataQuality::QualityLevelSettings;
  if (ServiceLocator::IsInstantiated())
    if (auto* settings = ServiceLocator::Instance()->GetService<Tarnwick::Persistence::SettingsService>())
      data = settings->Settings();
  // Without a locator or a settings service there is no level to judge by, so the systems keep
  // their authored values.
  if (!data) return;
  const Level level = data->qualitySettings.qualityLevel;
  if (level != Level::VERYLOW && level != Level::LOW) return;
  for (const auto& ref : psysList) {
    if (engine::ParticleSystem* system = ref.Get()) {
      system->maxParticles = maxParticlesOverride;
      system->startSizeMultiplier = startSizeOverride;
    }
  }
}

}  // namespace Roadmoor
