// The developer tools' designer fields, read from a scene file.
#include <gtest/gtest.h>

#include "engine/data/Content.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneManager.h"
#include "engine/render/RenderTypes.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/FrameworkTypes.h"
#include "platform/IngameScreenshotTaker.h"
#include "platform/PlatformTypes.h"
#include "platform/testDMII.h"

namespace Roadmoor {
namespace {

// Loads a scene from the test data and compares the designer fields with the values stored there.
// It covers nested records, lists, enums, flags and numbers, so a field lost or renamed in reading
// shows up here.
TEST(DeveloperToolFields, ASceneFileSetsTheProfilesAndTheBenchmark) {
  engine::testing::HeadlessWorld w;
  // The types are registered before the scene is loaded, because the loader needs them to build
  // the components it names.
  engine::RegisterEngineTypes();
  engine::RegisterRenderTypes();
  Tarnwick::RegisterFrameworkTypes();
  RegisterPlatformTypes();
  engine::Content content(w.world(), ROADMOOR_TEST_DATA_DIR "/devtools");
  engine::SceneManager::LoadScene("DeveloperTools");
  w.Step();
  // Checked after one step, so errors from the first frame count as well as those from loading.
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0)
      << (w.log().entries.empty() ? "" : w.log().entries[0].message);
  const auto roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
  // Stops the test if the count is wrong, since the first root is used below.
  ASSERT_EQ(roots.size(), 1U);

  const auto* tool = roots[0]->GetComponent<IngameScreenshotTaker>();
  ASSERT_TRUE(tool);
  EXPECT_TRUE(tool->captureOnlyExtraCameras);
  EXPECT_EQ(tool->extraCameras, std::vector<std::string>{"Dash"});
  // The size is asserted before the first device is taken by reference.
  ASSERT_EQ(tool->devices.size(), 1U);
  const IngameScreenshotTaker::Device& tablet = tool->devices[0];
  EXPECT_EQ(tablet.deviceName, "tablet");
  EXPECT_EQ(tablet.dpi, 264);
  EXPECT_EQ(tablet.qualityLevel, IngameScreenshotTaker::QualityLevelSettings::HIGH);
  // Compared with a float tolerance, as 9.7 has no exact binary form.
  EXPECT_FLOAT_EQ(tablet.screenSize, 9.7f);
  EXPECT_EQ(tablet.resolution.renderResolutionIndex,
            Tarnwick::Persistence::SettingsDataResolution::RenderResolutionIndex::PERCENT_75);
  EXPECT_FALSE(tablet.resolution.isFullscreen);

  const auto* bench = roots[0]->GetComponent<testDMII>();
  ASSERT_TRUE(bench);
  EXPECT_EQ(bench->instanceCount, 64);
  EXPECT_EQ(bench->shadowCasting, engine::ShadowCastingMode::TwoSided);
  EXPECT_TRUE(bench->increaseBufferOverTime);
  EXPECT_EQ(bench->minNumFramesBetweenUpdates, 3);
  EXPECT_FLOAT_EQ(bench->timeToUpdate, 0.25f);
}

}  // namespace
}  // namespace Roadmoor
