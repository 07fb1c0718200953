/*
 * Checks the numeric values of the platform flags, the questions asked about them for a build that
 * is fixed to Android with VR, and the names given to asset bundles. The flag tests compare masks
 * as unsigned numbers, which matters for the one flag that uses the top bit. Each table row stands
 * alone, and no state is shared between the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/AssetBundleConfig.h"
#include "platform/Platform.h"

namespace Roadmoor {
namespace {

std::uint32_t Mask(Platform p) { return static_cast<std::uint32_t>(p); }

TEST(Platform, FlagsHaveTheirMasksInAscendingOrder) {
  // The groups are sums of single bits: 7 is 1+2+4, 26 is 2+8+16 and 448 is 64+128+256. Any is
  // 511, the nine lowest bits.
  EXPECT_EQ(Mask(Platform::Desktop), 7u);
  EXPECT_EQ(Mask(Platform::Apple), 26u);
  EXPECT_EQ(Mask(Platform::Consoles), 448u);
  EXPECT_EQ(Mask(Platform::Any), 511u);
  // Only the top bit is set, which reads as the lowest number once the mask is taken as signed.
  // Compared that way it would sort first instead of last.
  EXPECT_EQ(static_cast<std::int32_t>(Mask(Platform::EngineEditorOverride)), -2147483648);

  const auto& values = PlatformExtensions::values;
  EXPECT_EQ(values.size(), 15u);
  EXPECT_TRUE(
      std::is_sorted(values.begin(), values.end(), [](Platform a, Platform b) { return Mask(a) < Mask(b); }));
  EXPECT_EQ(values.front(), Platform::None);
  EXPECT_EQ(values.back(), Platform::EngineEditorOverride);
}

TEST(PlatformExtensions, TheBuildIsAndroidWithVr) {
  // The argument does not decide the answer: asking with Windows still gives Android.
  EXPECT_EQ(PlatformExtensions::GetCurrentPlatform(Platform::Windows), Platform::Android);
  EXPECT_TRUE(PlatformExtensions::SupportsVR(Platform::None));

  struct Case {
    Platform platform;
    bool current;
  };
  // A mask counts as current if it contains Android, alone or among others.
  const Case cases[] = {
      {Platform::None, false},     {Platform::Any, true},
      {Platform::Android, true},   {Platform::Android | Platform::Windows, true},
      {Platform::Desktop, false},  {Platform::Apple, false},
      {Platform::Consoles, false}, {Platform::EngineEditorOverride, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlatformExtensions::IsCurrentPlatform(c.platform), c.current) << Mask(c.platform);
}

TEST(PlatformExtensions, HasAnyOfWantsADeclaredFlagInBoth) {
  struct Case {
    Platform platform, other;
    bool shared;
  };
  // Apple and Desktop share 26 & 7 = 2. Any covers only the nine low bits, so it has nothing in
  // common with the editor override, while that flag does match itself.
  const Case cases[] = {
      {Platform::Android, Platform::Any, true},
      {Platform::Desktop, Platform::Consoles, false},
      {Platform::None, Platform::Any, false},
      {Platform::EngineEditorOverride, Platform::EngineEditorOverride, true},
      {Platform::Apple, Platform::Desktop, true},  // MacOS
      {Platform::Any, Platform::EngineEditorOverride, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlatformExtensions::HasAnyOf(c.platform, c.other), c.shared)
        << Mask(c.platform) << " " << Mask(c.other);
}

TEST(AssetBundleConfig, NamesArePrefixAndLowerCaseFileNameUpToTheFirstDot) {
  struct Case {
    int type;
    const char* path;
    const char* name;
  };
  // The second row shows the steps: a backslash also ends a folder, Intro.Final.mp4 is cut at its
  // first dot to Intro, and that is lowered and put behind the prefix. Lowering also covers
  // letters outside ASCII, and a name without a dot is used whole.
  const Case cases[] = {
      {0, "Scenes/Ride01.scene", "ride_scene_sets/ride01"},
      {1, "Assets\\Videos\\Intro.Final.mp4", "ride_video/intro"},
      {2, "Shared/Road/Motel.unity", "shared_scenes/motel"},
      {3, "Bank", "shared_audio/bank"},
      {3, "Audio/ÄRGER.bank", "shared_audio/ärger"},
      {9, "Scenes/Ride02.scene", "ride02"},  // outside the enumeration: no prefix
  };
  const AssetBundleConfig config;
  EXPECT_EQ(config.assetBundleFolder, "Assets/_App/AssetBundles");
  for (const Case& c : cases)
    EXPECT_EQ(config.GenerateAssetBundleName(static_cast<AssetBundleType>(c.type), c.path), c.name) << c.path;
}

}  // namespace
}  // namespace Roadmoor
