/*
 * Checks what a registered camera does for its node: it passes the quality settings to the
 * post-processing layer, puts the ride's sky on its skybox, and swaps in its own render settings
 * while it renders. The quality is taken at creation and again when the settings raise their apply
 * event, whereas the sky is looked up each frame. Render settings and the VR flag are global, so
 * the tests put them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Skybox.h"
#include "framework/settings/SettingsService.h"
#include "ride/RegisteredEnvironment.h"
#include "ride/lighting/LightSettings.h"
#include "tests/presentation/cameras/CameraTestSupport.h"
#include "vr/OXR.h"

namespace Roadmoor::testing {
namespace {

using engine::PostProcessAntialiasing;
using Tarnwick::Persistence::QualityConfig;

class RegisteredCameraTest : public CameraRide {
 protected:
  // Reset on both sides, since the render settings outlive the world: one test's skybox would
  // otherwise be found by the next.
  RegisteredCameraTest() { engine::RenderSettings::Reset(); }
  ~RegisteredCameraTest() override { engine::RenderSettings::Reset(); }

  // Every quality level has this configuration.
  void UseQuality(bool usePostProcessing, PostProcessAntialiasing mode, float sharpness) {
    // The service is created and registered by the first call; later calls only replace the
    // configurations.
    if (!settings) {
      settings = &w.CreateWith<Tarnwick::Persistence::SettingsService>("Settings");
      settings->settingsData = std::make_shared<Tarnwick::Persistence::SettingsData>();
      locator->Register(*settings);
    }
    auto config = std::make_shared<QualityConfig>();
    config->usePostProcessing = usePostProcessing;
    config->antiAliasingMode = mode;
    config->TAASettings.sharpness = sharpness;
    config->SMAASettings.quality = engine::SubpixelMorphologicalAntialiasing::Quality::Low;
    config->FXAASettings.fastMode = true;
    // The five entries are copies of one shared pointer, so they all refer to the same
    // configuration object.
    settings->qualityConfigs.assign(5, config);
  }

  Tarnwick::Persistence::SettingsService* settings = nullptr;
};

// The quality must be in place and the layer must be on the node before the camera component is
// added, because the camera looks for both as it is created. A later change is expected on the
// layer once the apply event has been raised.
TEST_F(RegisteredCameraTest, ThePostProcessingLayerFollowsTheQualityFromCreationOn) {
  UseQuality(false, PostProcessAntialiasing::TemporalAntialiasing, 0.5f);
  engine::Node& node = w.CreateNode("Dash");
  node.AddComponent<engine::Camera>();
  auto& layer = node.AddComponent<engine::PostProcessLayer>();
  auto& camera = node.AddComponent<RegisteredCamera>();
  EXPECT_EQ(camera.postFXLayer.Get(), &layer);
  EXPECT_FALSE(layer.enabled()) << "the layer found on the node takes the quality at once";
  EXPECT_EQ(layer.antialiasingMode, PostProcessAntialiasing::TemporalAntialiasing);
  EXPECT_EQ(layer.temporalAntialiasing.sharpness, 0.5f);
  EXPECT_EQ(layer.subpixelMorphologicalAntialiasing.quality, engine::SubpixelMorphologicalAntialiasing::Quality::Low);
  EXPECT_TRUE(layer.fastApproximateAntialiasing.fastMode);

  UseQuality(true, PostProcessAntialiasing::FastApproximateAntialiasing, 0.1f);
  settings->settingsData->OnApplyQualitySettings.Invoke();
  EXPECT_TRUE(layer.enabled());
  EXPECT_EQ(layer.antialiasingMode, PostProcessAntialiasing::FastApproximateAntialiasing);

  // The step lets the destruction take effect before the event is raised again; a subscription
  // left behind would then call into a camera that is gone.
  engine::Object::Destroy(&node);
  w.Step();
  settings->settingsData->OnApplyQualitySettings.Invoke();  // reaches nobody destroyed
  EXPECT_TRUE(Errors().empty());
}

TEST_F(RegisteredCameraTest, TheSkyFollowsTheRidesEnvironmentEveryFrame) {
  auto& light = w.CreateWith<LightSettings>("Dusk Light");
  light.setup.skyboxMaterial = std::make_shared<engine::Material>();
  auto& dusk = w.CreateWith<RegisteredEnvironment>("Dusk");
  dusk.lightSettings = &light;
  RegisteredCamera& dash = Camera("Dash");
  dash.skybox = &dash.node().AddComponent<engine::Skybox>();
  RegisteredCamera& bare = Camera("Bare");
  w.Step();
  EXPECT_EQ(dash.skybox->material, nullptr) << "no environment in force";

  // From here on the environment is in force, and one step is enough to carry its material to the
  // skybox.
  GameManager::Instance()->environmentManager.currentEnvironment = &dusk;
  w.Step();
  EXPECT_EQ(dash.skybox->material, light.setup.skyboxMaterial);
  EXPECT_EQ(bare.node().GetComponent<engine::Skybox>(), nullptr) << "flat: no skybox is added";

  VR::OXR::enabled = true;
  w.Step();
  // Switched off before the assertion, because a failing ASSERT leaves the test at once and would
  // keep VR on for the tests after it.
  VR::OXR::enabled = false;
  ASSERT_NE(bare.skybox.Get(), nullptr) << "in VR a missing skybox is added";
  EXPECT_EQ(bare.skybox.Get(), bare.node().GetComponent<engine::Skybox>());
  EXPECT_EQ(bare.skybox->material, light.setup.skyboxMaterial);
}

// The three cameras render in order of depth, and each records the global skybox just before it
// renders. The middle entry alone shows the override, so it was applied before that camera's
// callback and taken back before the next camera's turn.
TEST_F(RegisteredCameraTest, OverrideSettingsHoldOnlyWhileTheirCameraRenders) {
  const auto sceneSky = std::make_shared<engine::Material>();
  engine::RenderSettings::SetSkybox(sceneSky);
  auto settingsOverride = std::make_shared<PerCameraRenderSettings>();
  settingsOverride->ambientLightSkybox = std::make_shared<engine::Material>();
  std::vector<std::shared_ptr<engine::Material>> seen;
  const auto watch = [&](RegisteredCamera& camera, float depth) {
    camera.Camera()->depth = depth;
    camera.Camera()->onPreRender.Add(
        engine::Delegate<void()>::Keyed(&camera, [&] { seen.push_back(engine::RenderSettings::skybox()); }));
  };
  RegisteredCamera& before = Camera("Before");
  RegisteredCamera& closeUp = Camera("CloseUp");
  RegisteredCamera& after = Camera("After");
  closeUp.SetOverrideAsset(settingsOverride);
  closeUp.overrideRenderSettings = true;
  watch(before, -1.0f);
  watch(closeUp, 0.0f);
  watch(after, 1.0f);
  w.Step();
  EXPECT_EQ(seen, (std::vector{sceneSky, settingsOverride->ambientLightSkybox, sceneSky}));
  EXPECT_EQ(engine::RenderSettings::skybox(), sceneSky);

  seen.clear();
  // The override asset stays assigned; the flag alone decides whether it is used.
  closeUp.overrideRenderSettings = false;
  w.Step();
  EXPECT_EQ(seen, (std::vector{sceneSky, sceneSky, sceneSky}));
}

// The component still takes part in switching by name: SetMainCamera returns it and its node stays
// active. MainCamera is null because there is no engine camera to hand out. The warning belongs to
// creation, so its count must not grow with switching or stepping.
TEST_F(RegisteredCameraTest, ANodeWithoutACameraSaysSoOnceAndStillSwitches) {
  engine::Node& node = w.CreateNode("Empty");
  auto& empty = node.AddComponent<RegisteredCamera>();
  EXPECT_EQ(w.log().Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(empty.IsCameraActive()) << "nothing to be switched off";
  empty.Deactivate();
  EXPECT_EQ(cameras->SetMainCamera("Empty", false), &empty);
  EXPECT_TRUE(node.activeSelf());
  EXPECT_EQ(cameras->MainCamera(), nullptr);
  w.Step();
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(w.log().Count(engine::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace Roadmoor::testing
