/*
 * Swaps a camera's own values into the global render settings and puts the scene's back
 * afterwards. The first override copies the scene's values into the asset, and restoring writes
 * that copy back, so a restore is only meaningful after an override.
 */
#include "ride/lighting/PerCameraRenderSettings.h"

#include "engine/render/RenderSettings.h"
#include "framework/logging/Dbg.h"

namespace Roadmoor {

using engine::RenderSettings;

void PerCameraRenderSettings::Enable() {
  BackupSceneSettingsAndOverride();
  if (ambientProbe) {
    RenderSettings::SetAmbientProbe(ambientProbe->harmonicsL2);
  } else if (!reportedMissingProbe_) {
    reportedMissingProbe_ = true;
    Tarnwick::Dbg::LogError("PerCameraRenderSettings '" + name() + "' has no ambient probe; the scene's probe stays.");
  }
}

void PerCameraRenderSettings::ApplyToRecalculate() {
  BackupSceneSettingsAndOverride();
  RenderSettings::UpdateEnvironment();
}

void PerCameraRenderSettings::StoreHarmonics() {
  // Reads whatever probe the engine holds now, so it belongs between ApplyToRecalculate and the
  // restore.
  if (ambientProbe) ambientProbe->SaveCurrentLighting();
}

void PerCameraRenderSettings::BackupSceneSettingsAndOverride() {
  // Without this check a second call would save the override's own values as the scene's.
  if (!isApplied) {
    sceneSkybox = RenderSettings::skybox();
    sceneL2 = RenderSettings::ambientProbe();
    sceneIntensity = 1.0f;
    sceneFog = RenderSettings::fog();
  }
  RenderSettings::SetSkybox(ambientLightSkybox);
  RenderSettings::SetAmbientIntensity(ambientIntensity);
  // The override can switch fog off but not on: with sceneFog false the result is false.
  RenderSettings::SetFog(sceneFog && enableFog);
  isApplied = true;
}

void PerCameraRenderSettings::RestoreSceneSettings() {
  RenderSettings::SetSkybox(sceneSkybox);
  RenderSettings::SetAmbientProbe(sceneL2);
  RenderSettings::SetAmbientIntensity(sceneIntensity);
  RenderSettings::SetFog(sceneFog);
  isApplied = false;
}

}  // namespace Roadmoor
