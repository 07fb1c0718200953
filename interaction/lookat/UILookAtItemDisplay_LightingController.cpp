/*
 * Swaps the engine's global ambient settings for the look-at light and puts them back, with the
 * optional backup telling whether the swap is in force. The VR menu light is separate from that
 * pair and guarded by its own reference.
 */
#include "interaction/lookat/UILookAtItemDisplay_LightingController.h"

#include "engine/core/Layers.h"
#include "engine/render/Light.h"
#include "vr/OXR.h"

namespace Roadmoor {

// The ambient colour is the sky colour of the engine's settings, which a flat mode uses alone.
void UILookAtItemDisplay_LightingController::SetupAmbientLight() {
  using engine::RenderSettings;
  if (!backup)
    backup = Backup{RenderSettings::ambientSkyColor(), RenderSettings::ambientIntensity(),
                    RenderSettings::ambientMode()};
  // The factor enters both values: with the defaults, VR gets colour channels of 0.6 and an
  // intensity of 0.5.
  const float factor = VR::OXR::enabled ? 0.5f : 1.0f;
  RenderSettings::SetAmbientSkyColor(lookAtAmbientColor * factor);
  RenderSettings::SetAmbientIntensity(factor * lookaAtAmbientIntensity);
  RenderSettings::SetAmbientMode(engine::AmbientMode::Flat);
}

void UILookAtItemDisplay_LightingController::RevertAmbientLightBackToNormal() {
  using engine::RenderSettings;
  if (!backup) return;
  RenderSettings::SetAmbientSkyColor(backup->originalAmbientColor);
  RenderSettings::SetAmbientIntensity(backup->originalAmbientIntensity);
  RenderSettings::SetAmbientMode(backup->originalAmbientMode);
  // Emptied so that the next showing records the scene's light as it is then.
  backup.reset();
}

void UILookAtItemDisplay_LightingController::ActivateMenuLightVR(engine::Node& lookAtScreen) {
  if (light) return;
  engine::Node* parent = lookAtScreen.parent();
  engine::Node& node = engine::Node::Create("LookAtLight", parent);
  light = &node;
  // Measured from the screen's parent, so it is set before the move up; afterwards the same
  // numbers would be relative to another node.
  node.SetLocalPosition({0, 75, -1200});
  if (parent) node.SetParent(parent->parent(), true);
  node.AddComponent<engine::Light>().cullingMask = engine::LayerMask::GetMask({"UI"});
}

}  // namespace Roadmoor
