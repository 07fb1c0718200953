#include <gtest/gtest.h>

#include "presentation/quality/AutoDetectGraphicalQuality.h"
#include "tests/framework/settings/SettingsFixture.h"

namespace settings_testing {
namespace {

using Roadmoor::AutoDetectGraphicalQuality;

class AutoDetectTest : public SettingsTest {
 protected:
  AutoDetectTest() {
    auto& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
    service = &StartService();
    locator.Register(*service);
    engine::Node& node = world.CreateNode("AutoDetect");
    node.SetActive(false);
    detect = &node.AddComponent<AutoDetectGraphicalQuality>();
    cover = &world.CreateNode("Cover");
    detect->screenGO = engine::Ref<engine::Node>(cover);
    node.SetActive(true);
  }

  SettingsService* service = nullptr;
  AutoDetectGraphicalQuality* detect = nullptr;
  engine::Node* cover = nullptr;
};

TEST_F(AutoDetectTest, ThisBuildsDevicesFinishAtOnceAndKeepTheSettingsUntouched) {
  EXPECT_FALSE(cover->activeSelf());
  int finished = 0;
  detect->StartDetect([&] { ++finished; });
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(service->Settings()->qualitySettings.autoDetectPending);
  EXPECT_FALSE(disk.Exists(SETTINGS_FILE));
  EXPECT_FALSE(world.log().Contains("AutoDetect begin"));
}

TEST_F(AutoDetectTest, AnAllowedDetectionClearsThePendingFlagFirstThenWritesAndFinishesOnce) {
  const struct {
    const char* name;
    bool vr;
    bool pending;
    bool runs;
  } cases[] = {
      {"allowed", false, true, true}, {"in VR", true, true, false}, {"already done", false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world.log().Clear();
    Roadmoor::VR::OXR::enabled = c.vr;
    service->deviceCapabilities->supportsAutoDetect = true;
    service->Settings()->qualitySettings.autoDetectPending = c.pending;
    bool pendingWhenFinished = true;
    int finished = 0;
    detect->StartDetect([&] {
      ++finished;
      pendingWhenFinished = service->Settings()->qualitySettings.autoDetectPending;
    });
    world.Step();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(world.log().Contains("AutoDetect begin"), c.runs);
    EXPECT_EQ(world.log().Contains("AutoDetect ended: Writing settings ... done."), c.runs);
    EXPECT_FALSE(cover->activeSelf());
    if (c.runs) {
      EXPECT_FALSE(pendingWhenFinished);
      EXPECT_NE(Stored().find("<autoDetectPending>false</autoDetectPending>"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace settings_testing
