#include <gtest/gtest.h>

#include "engine/testing/HeadlessWorld.h"
#include "framework/quality/QualityConfig.h"

namespace Tarnwick::Persistence {
namespace {

using engine::PostProcessEffect;

TEST(QualityConfig, TheOwnProfileShowsAnEffectOnlyWhenAllowedAndOnInTheSharedOne) {
  engine::testing::HeadlessWorld world;
  auto& volume = world.CreateWith<engine::PostProcessVolume>("Volume");
  volume.sharedProfile = std::make_shared<engine::PostProcessProfile>();
  volume.profile = std::make_shared<engine::PostProcessProfile>();
  volume.sharedProfile->AddSettings(PostProcessEffect::Bloom).enabled = true;
  volume.sharedProfile->AddSettings(PostProcessEffect::ColorGrading).enabled = false;
  volume.sharedProfile->AddSettings(PostProcessEffect::Vignette).enabled = true;
  for (auto effect :
       {PostProcessEffect::Bloom, PostProcessEffect::ColorGrading, PostProcessEffect::DepthOfField})
    volume.profile->AddSettings(effect);

  QualityConfig config;  // bloom not allowed, colour grading and depth of field allowed
  config.ApplyPostFXSettings(&volume);
  const auto& own = *volume.profile;
  EXPECT_FALSE(volume.profile->GetSetting(PostProcessEffect::Bloom)->enabled);
  EXPECT_TRUE(volume.profile->GetSetting(PostProcessEffect::Bloom)->enabledOverride);
  EXPECT_FALSE(
      volume.profile->GetSetting(PostProcessEffect::ColorGrading)->enabled);  // off in the shared one
  // Only in the own profile, or only in the shared one: left as it is.
  EXPECT_FALSE(volume.profile->GetSetting(PostProcessEffect::DepthOfField)->enabledOverride);
  EXPECT_FALSE(own.HasSettings(PostProcessEffect::Vignette));

  config.allowBloom = true;
  config.ApplyPostFXSettings(&volume);
  EXPECT_TRUE(volume.profile->GetSetting(PostProcessEffect::Bloom)->enabled);
  config.ApplyPostFXSettings(nullptr);
}

}  // namespace
}  // namespace Tarnwick::Persistence
