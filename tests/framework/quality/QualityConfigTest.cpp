/*
 * Checks how a quality configuration switches post-processing effects, and that the configurations
 * named by the boot scene load with the expected values. The first test applies one configuration
 * to a volume with a shared and an own profile. The second reads the asset paths from the scene's
 * JSON, loads them in order into a settings service and checks that each quality level selects its
 * own configuration.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/Content.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/FrameworkTypes.h"
#include "framework/quality/QualityConfig.h"
#include "framework/settings/SettingsService.h"

namespace Tarnwick::Persistence {
namespace {

using engine::PostProcessEffect;

TEST(QualityConfig, TheOwnProfileShowsAnEffectOnlyWhenAllowedAndOnInTheSharedOne) {
  engine::testing::HeadlessWorld world;
  auto& volume = world.CreateWith<engine::PostProcessVolume>("Volume");
  volume.sharedProfile = std::make_shared<engine::PostProcessProfile>();
  volume.profile = std::make_shared<engine::PostProcessProfile>();
  // The shared profile says what the scene wants on, and the own profile receives the result.
  volume.sharedProfile->AddSettings(PostProcessEffect::Bloom).enabled = true;
  volume.sharedProfile->AddSettings(PostProcessEffect::ColorGrading).enabled = false;
  volume.sharedProfile->AddSettings(PostProcessEffect::Vignette).enabled = true;
  // Vignette is missing here and DepthOfField is missing in the shared profile, which gives one
  // effect for each one-sided case.
  for (auto effect :
       {PostProcessEffect::Bloom, PostProcessEffect::ColorGrading, PostProcessEffect::DepthOfField})
    volume.profile->AddSettings(effect);

  QualityConfig config;  // bloom not allowed, colour grading and depth of field allowed
  // An effect in both profiles ends up on if it is allowed and on in the shared one: bloom fails
  // the first condition, colour grading the second.
  config.ApplyPostFXSettings(&volume);
  const auto& own = *volume.profile;
  EXPECT_FALSE(volume.profile->GetSetting(PostProcessEffect::Bloom)->enabled);
  // The override is set even for an effect that is switched off, so that the off state itself
  // counts.
  EXPECT_TRUE(volume.profile->GetSetting(PostProcessEffect::Bloom)->enabledOverride);
  EXPECT_FALSE(
      volume.profile->GetSetting(PostProcessEffect::ColorGrading)->enabled);  // off in the shared one
  // Only in the own profile, or only in the shared one: left as it is.
  EXPECT_FALSE(volume.profile->GetSetting(PostProcessEffect::DepthOfField)->enabledOverride);
  EXPECT_FALSE(own.HasSettings(PostProcessEffect::Vignette));

  // Applying again must start from the shared profile. Working from the own one would keep bloom
  // off after the first call.
  config.allowBloom = true;
  config.ApplyPostFXSettings(&volume);
  EXPECT_TRUE(volume.profile->GetSetting(PostProcessEffect::Bloom)->enabled);
  // A null volume must be accepted without a crash.
  config.ApplyPostFXSettings(nullptr);
}

// The boot scene's settings service names one level asset per quality level, in level
// order; every level keeps the particle grass of both rides switched on.
TEST(QualityConfig, TheBootScenesSixLevelsComeFromContentWithGrassAtEveryLevel) {
  // Comes before the loading below, which has to produce QualityConfig objects.
  Tarnwick::RegisterFrameworkTypes();
  engine::testing::HeadlessWorld world;
  engine::Content content(world.world(), ROADMOOR_CONTENT_DIR);
  std::ifstream file(ROADMOOR_CONTENT_DIR "/Scenes/_boot_0_Main.json");
  const auto scene = nlohmann::json::parse(file);
  std::vector<std::string> paths;
  // Nodes without components yield an empty array instead of an exception.
  for (const auto& node : scene["nodes"])
    for (const auto& component : node.value("components", nlohmann::json::array()))
      if (component["type"] == "Tarnwick.Persistence.SettingsService")
        for (const auto& level : component["fields"]["qualityConfigs"]) paths.push_back(level["asset"]);
  // Fatal because the tables below have six entries and are indexed by level.
  ASSERT_EQ(paths.size(), 6u);

  // Position in these tables is the quality level, lowest first.
  const float fadeStart[] = {10, 15, 20, 30, 40, 50};
  const float fadeLength[] = {40, 60, 100, 120, 150, 200};
  const float density[] = {0.5f, 0.75f, 1, 1, 1, 1};
  auto& service = world.CreateWith<SettingsService>("Settings");
  for (std::size_t level = 0; level < paths.size(); ++level) {
    SCOPED_TRACE(paths[level]);
    // The cast gives null for an asset of another type, and the next line then ends the test
    // before it is used.
    auto config = std::dynamic_pointer_cast<QualityConfig>(content.LoadAsset(paths[level], engine::AssetKind::Config));
    ASSERT_TRUE(config);
    // Both grass settings of a level must hold the same numbers: at level 0 the fade starts at 10
    // and runs for 40.
    for (const GrassSystemQuality* grass : {&config->grassQualityR1, &config->grassQualityR2}) {
      EXPECT_FLOAT_EQ(grass->fadeStart, fadeStart[level]);
      EXPECT_FLOAT_EQ(grass->faseLength, fadeLength[level]);
      EXPECT_FLOAT_EQ(grass->particleGrassDensityPerChunk, density[level]);
      EXPECT_GE(grass->fadeStart + grass->faseLength, 0.1f);  // below it a grass loader switches off
    }
    EXPECT_FLOAT_EQ(config->farClipPlane, 350);  // everything else keeps its default
    EXPECT_TRUE(config->allowScreenSpaceAmbientOcclusion);
    EXPECT_FALSE(config->allowBloom);
    // Pushed in path order, since the lookup below expects the index to equal the level.
    service.qualityConfigs.push_back(config);
  }
  service.settingsData = std::make_shared<SettingsData>();
  for (int level = 0; level < 6; ++level) {
    service.settingsData->qualitySettings.qualityLevel = static_cast<SettingsDataQuality::QualityLevelSettings>(level);
    // Addresses are compared because configurations with equal values would not show a wrong
    // choice.
    EXPECT_EQ(&service.GetCurrentQualityConfig(), service.qualityConfigs[static_cast<std::size_t>(level)].get());
  }
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Tarnwick::Persistence
