/*
 * Checks an asset reference that holds a path and loads the asset on demand. The first test covers
 * how the path is shortened, the second loading at once, loading later through a callback,
 * unloading, and a file that does not exist.
 */
#include "framework/references/ResourceAsset.h"

#include <gtest/gtest.h>

#include "engine/data/Content.h"
#include "engine/testing/HeadlessWorld.h"

namespace Roadmoor {
namespace {

TEST(ResourceAsset, ThePathLosesItsEndingAtTheLastPoint) {
  const struct {
    const char* path;
    const char* cut;
  } cases[] = {{"Splash/logo.png", "Splash/logo"}, {"Splash/logo", "Splash/logo"}, {"Intro.old/logo", "Intro"}, {"", ""}};
  // The cut is made at the last point wherever it stands, so Intro.old/logo loses its folder's
  // ending and the file name too.
  for (const auto& c : cases) {
    ResourceAsset<engine::TextAsset> asset;
    asset.path = c.path;
    EXPECT_EQ(asset.GetPath(), c.cut) << c.path;
    // Validity depends on the path being non-empty, not on a file being there.
    EXPECT_EQ(asset.IsValid(), *c.path != '\0');
  }
}

TEST(ResourceAsset, LoadsAtOnceOrLaterAndUnloads) {
  engine::testing::HeadlessWorld world;
  engine::Content content(world.world(), ROADMOOR_TEST_DATA_DIR "/references/content");
  ResourceAsset<engine::TextAsset> logo;
  logo.path = "Splash/logo.txt";

  const auto loaded = logo.Load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->text(), "the logo\n");
  // A direct load keeps the asset in the reference until Unload lets it go.
  EXPECT_EQ(logo.runtimeObj, loaded);
  logo.Unload();
  EXPECT_FALSE(logo.runtimeObj);
  logo.Unload();  // nothing held: nothing to do

  std::shared_ptr<engine::TextAsset> later;
  bool called = false;
  logo.LoadAsync([&](std::shared_ptr<engine::TextAsset> asset) {
    called = true;
    later = std::move(asset);
  });
  // The callback must not run inside LoadAsync, so callers can finish their setup first.
  EXPECT_FALSE(called);
  world.Step(3);
  ASSERT_TRUE(called);
  ASSERT_TRUE(later);
  EXPECT_FALSE(logo.runtimeObj);  // the asynchronous load keeps nothing

  ResourceAsset<engine::TextAsset> missing;
  missing.path = "Splash/none.png";
  EXPECT_FALSE(missing.Load());
  bool missingCalled = false;
  // The callback also comes for a failed load, with null, so a caller is not left waiting.
  missing.LoadAsync([&](std::shared_ptr<engine::TextAsset> asset) {
    missingCalled = true;
    EXPECT_FALSE(asset);
  });
  world.Step(3);
  EXPECT_TRUE(missingCalled);
}

}  // namespace
}  // namespace Roadmoor
