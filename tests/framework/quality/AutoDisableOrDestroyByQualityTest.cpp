/*
 * Checks that a guard component switches its node off or destroys it when the quality level leaves
 * the guard's range. The fixture starts a settings service and registers it with a locator.
 * Guarded builds a node with a guard, and ChangeLevel sets a level and applies it, which makes
 * listening guards check again.
 */
#include <gtest/gtest.h>

#include "framework/quality/AutoDisableOrDestroyByQuality.h"
#include "tests/framework/settings/SettingsFixture.h"

namespace settings_testing {
namespace {

using Tarnwick::Utilities::AutoDisableOrDestroyByQuality;
using Level = AutoDisableOrDestroyByQuality::QualityLevelSettings;

class ByQualityTest : public SettingsTest {
 protected:
  ByQualityTest() {
    auto& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
    service = &StartService();
    locator.Register(*service);
  }

  engine::Node& Guarded(AutoDisableOrDestroyByQuality::Reaction reaction) {
    engine::Node& node = world.CreateNode("Guarded");
    // The node stays inactive until the fields are set, so the guard does not start with its
    // default reaction and range.
    node.SetActive(false);
    auto& guard = node.AddComponent<AutoDisableOrDestroyByQuality>();
    guard.reaction = reaction;
    guard.minimumQualityLevel = Level::LOW;
    node.SetActive(true);
    return node;
  }

  void ChangeLevel(Level level) {
    // Setting the level alone tells nobody; the apply call below is what the guards react to.
    auto& settings = *service->Settings();
    settings.qualitySettings.qualityLevel = level;
    // The settings screen applies what the device allows; VR allows VERYLOW.
    settings.ApplyQualitySettings(*service->deviceCapabilities);
  }

  SettingsService* service = nullptr;
};

TEST_F(ByQualityTest, DisabledBelowTheRangeAndBackWhenTheLevelReturns) {
  Roadmoor::VR::OXR::enabled = true;
  service->deviceCapabilities.emplace();  // the VR range starts at VERYLOW
  engine::Ref<engine::Node> node(&Guarded(AutoDisableOrDestroyByQuality::Reaction::DISABLE));
  EXPECT_TRUE(node->activeSelf());  // MEDIUM at creation
  ChangeLevel(Level::VERYLOW);
  EXPECT_FALSE(node->activeSelf());
  // The guard has to keep listening while its own node is off, or this return would be missed.
  ChangeLevel(Level::MEDIUM);
  ASSERT_TRUE(node);
  EXPECT_TRUE(node->activeSelf());
}

TEST_F(ByQualityTest, DestroyedBelowTheRangeStaysGoneAndStopsListening) {
  Roadmoor::VR::OXR::enabled = true;
  service->deviceCapabilities.emplace();
  engine::Ref<engine::Node> node(&Guarded(AutoDisableOrDestroyByQuality::Reaction::DESTROY));
  // Counted with the guard already listening, so its destruction must lower the number by exactly
  // one.
  const std::size_t listening = service->Settings()->OnApplyQualitySettings.ListenerCount();
  ChangeLevel(Level::VERYLOW);
  EXPECT_FALSE(node);
  EXPECT_EQ(service->Settings()->OnApplyQualitySettings.ListenerCount(), listening - 1);
  world.Step();
  ChangeLevel(Level::MEDIUM);
  EXPECT_FALSE(node);
}

TEST_F(ByQualityTest, TheFirstCheckWaitsForTheFirstFrameWhenAskedAndNothingHappensWithoutSettings) {
  ChangeLevel(Level::LOW);
  engine::Node& late = world.CreateNode("Late");
  late.SetActive(false);
  auto& guard = late.AddComponent<AutoDisableOrDestroyByQuality>();
  // With START the activation leaves the node on, though LOW is already above the maximum of
  // VERYLOW, and the next step switches it off.
  guard.runlevel = AutoDisableOrDestroyByQuality::Runlevel::START;
  guard.maximumQualityLevel = Level::VERYLOW;
  late.SetActive(true);
  EXPECT_TRUE(late.activeSelf());
  world.Step();
  EXPECT_FALSE(late.activeSelf());

  // LOW is still out of range here, so the node stays on just because the guard has no settings to
  // compare with.
  guard.data.reset();
  late.SetActive(true);
  guard.Apply();
  EXPECT_TRUE(late.activeSelf());
}

}  // namespace
}  // namespace settings_testing
