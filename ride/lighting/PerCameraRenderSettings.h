#pragma once
// PerCameraRenderSettings: one camera's own skybox, ambient intensity, ambient probe and
// fog switch. Its camera calls Enable just before it renders and Disable just after; between
// the two the scene's settings are kept here.
#include <memory>

#include "engine/data/ConfigAsset.h"
#include "engine/render/Material.h"
#include "engine/render/SphericalHarmonics.h"
#include "ride/lighting/SphericalHarmonicsAsset.h"

namespace Roadmoor {

class PerCameraRenderSettings : public engine::ConfigAsset {
 public:
  // Backs the scene up and overrides it, then sets the probe. Without an ambientProbe the
  // probe stays as it is (one error per asset). A second Enable keeps the first backup.
  void Enable();
  void Disable() { RestoreSceneSettings(); }

  // Editor tools: override and recompute the environment lighting from the override skybox,
  // store the recomputed probe in the asset, go back to the scene's settings.
  void ApplyToRecalculate();
  void StoreHarmonics();
  void RestoreSceneLightSettings() { RestoreSceneSettings(); }
  [[nodiscard]] bool canStoreHarmonics() const { return ambientProbe && isApplied; }

  std::shared_ptr<engine::Material> ambientLightSkybox;
  std::shared_ptr<SphericalHarmonicsAsset> ambientProbe;
  float ambientIntensity = 1.0f;
  bool enableFog = false;

  bool isApplied = false;
  engine::SphericalHarmonicsL2 sceneL2;
  std::shared_ptr<engine::Material> sceneSkybox;
  float sceneIntensity = 1.0f;
  bool sceneFog = false;

 private:
  // The ambient intensity comes back as 1, not as the value in force before the override.
  void BackupSceneSettingsAndOverride();
  void RestoreSceneSettings();

  bool reportedMissingProbe_ = false;
};

}  // namespace Roadmoor
