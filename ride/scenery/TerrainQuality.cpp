/*
 * Carries terrain detail settings from the settings service to the terrain component. Awake finds
 * both ends and subscribes Apply to the settings record's event, and Apply then reads the current
 * configuration from the service itself, since the event passes it nothing.
 */
#include "ride/scenery/TerrainQuality.h"

#include "engine/core/Node.h"
#include "framework/logging/Dbg.h"
#include "framework/services/ServiceLocator.h"

namespace Roadmoor {

void TerrainQuality::Awake() {
  terrain = GetComponent<engine::Terrain>();
  if (!terrain) Tarnwick::Dbg::LogError("<i>'" + node().name() + "'</i> has no terrain to set", this);
  using Tarnwick::Services::ServiceLocator;
  if (ServiceLocator::IsInstantiated())
    settingsService = ServiceLocator::Instance()->GetService<Tarnwick::Persistence::SettingsService>();
  Subscribe();
}

// Awake and OnEnable both come here, and subscribed_ keeps the second call from adding Apply
// twice. When the service or its record is null the flag stays false, so a later enable tries
// again.
void TerrainQuality::Subscribe() {
  if (subscribed_ || !settingsService) return;
  settings_ = settingsService->Settings();
  if (!settings_) return;
  settings_->OnApplyQualitySettings.AddListener({this, &TerrainQuality::Apply});
  subscribed_ = true;
}

void TerrainQuality::OnDisable() {
  // Uses the record kept at subscription, so the listener leaves the same object it joined even if
  // the service has since moved to another.
  if (subscribed_ && settings_) settings_->OnApplyQualitySettings.RemoveListener({this, &TerrainQuality::Apply});
  subscribed_ = false;
}

void TerrainQuality::Apply() {
  Tarnwick::Persistence::SettingsService* service = settingsService.Get();
  engine::Terrain* ground = terrain.Get();
  if (!service || !ground) return;
  const Tarnwick::Persistence::QualityConfig& q = service->GetCurrentQualityConfig();
  ground->detailObjectDensity = q.detailObjectDensity;
  ground->detailObjectDistance = q.detailObjectDistance;
  ground->heightmapPixelError = static_cast<float>(q.heightmapPixelError);
  ground->heightmapMaximumLOD = q.heightmapMaximumLOD;
  ground->basemapDistance = static_cast<float>(q.basemapDistance);
  ground->treeDistance = q.treeDistance;
  ground->treeBillboardDistance = q.treeBillboardDistance;
  ground->treeCrossFadeLength = q.treeCrossFadeLength;
  ground->treeMaximumFullLODCount = q.treeMaximumFullLODCount;
  ground->drawInstanced = q.drawInstanced;
  ground->castShadows = q.castShadows;
}

}  // namespace Roadmoor
