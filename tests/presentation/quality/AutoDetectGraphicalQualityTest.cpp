/*
 * Runs the automatic choice of a graphics quality in a headless world and checks which cases it
 * measures, which one it settles on and what it stores. The fixture wires up a settings service,
 * the detector and a node that covers the screen; Detect then sets the device's quality range and
 * a fixed frame time, starts the search and steps the world until the callback arrives. The order
 * of measurement is read back from the log, so Detect clears the log first and Result has a
 * meaning only afterwards. Further tests cover applying a single case, the camera's view distance
 * and the shadow distance.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "presentation/quality/AutoDetectGraphicalQuality.h"
#include "presentation/quality/AutoDetectTestCase.h"
#include "presentation/quality/ShadowDistance.h"
#include "presentation/quality/ViewDistanceQuality.h"
#include "tests/framework/settings/SettingsFixture.h"

namespace settings_testing {
namespace {

using Roadmoor::AutoDetectGraphicalQuality;
using Roadmoor::AutoDetectTestCase;
using Q = Tarnwick::Persistence::SettingsDataQuality::QualityLevelSettings;
using R = Tarnwick::Persistence::SettingsDataResolution::RenderResolutionIndex;

class AutoDetectTest : public SettingsTest {
 protected:
  // The service is registered before the detector's node becomes active, and the node stays
  // inactive until screenGO is set, so the component wakes with both in place. The cover starts
  // out shown and is expected to be hidden once this constructor is done.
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

  // A device allowed to detect over the quality range given, every frame taking `step`
  // seconds; runs the detection to its end and returns the measured case indices in order.
  std::vector<int> Detect(Q min, Q max, double step) {
    auto& capabilities = *service->deviceCapabilities;
    capabilities.supportsAutoDetect = true;
    capabilities.minQualityLevel = min;
    capabilities.maxQualityLevel = max;
    // A run that completes clears this flag, and without it a second call in the same test would
    // finish at once with nothing measured.
    service->Settings()->qualitySettings.autoDetectPending = true;
    world.world().SetHeadlessStep(step);
    world.log().Clear();
    finished = 0;
    detect->StartDetect([this] { ++finished; });
    // The bound turns a detection that never calls back into a failed check instead of an endless
    // loop. A callback made inside StartDetect leaves the loop without a single step.
    for (int frame = 0; frame < 5000 && finished == 0; ++frame) world.Step();
    EXPECT_EQ(finished, 1);
    std::vector<int> measured;
    // The pattern must match the log line to the letter, including the two spaces before "fps";
    // the group captures the case index.
    const std::regex line(R"(TestCase idx: (\d+)  fps: )");
    for (const auto& entry : world.log().entries) {
      std::smatch m;
      if (std::regex_search(entry.message, m, line)) measured.push_back(std::stoi(m[1]));
    }
    return measured;
  }
  // Takes the first matching line since the log was last cleared, so it describes the latest
  // Detect call; "none" stands for a run that chose no case.
  [[nodiscard]] std::string Result() {
    const auto found = world.log().Matching("is result of autodetect.");
    return found.empty() ? "none" : found.front().message;
  }
  [[nodiscard]] bool Warned() const { return service->Settings()->qualitySettings.autoDetectWarning; }
  [[nodiscard]] Q Level() const { return service->Settings()->qualitySettings.qualityLevel; }

  // A member and not a local of Detect, because the callback captures this and may run in a later
  // frame. Two tests below shadow it with a local of their own.
  int finished = 0;
  SettingsService* service = nullptr;
  AutoDetectGraphicalQuality* detect = nullptr;
  engine::Node* cover = nullptr;
};

TEST_F(AutoDetectTest, ThisBuildsDevicesFinishAtOnceAndKeepTheSettingsUntouched) {
  EXPECT_FALSE(cover->activeSelf());
  int finished = 0;
  // The fixture leaves supportsAutoDetect as the service set it. The callback is expected inside
  // the call, as no frame is stepped before the check.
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
    // This flag is not part of the fixture and outlives the test, so each row sets it; the last
    // row leaves it off for the tests that follow.
    Roadmoor::VR::OXR::enabled = c.vr;
    service->deviceCapabilities->supportsAutoDetect = true;
    service->Settings()->qualitySettings.autoDetectPending = c.pending;
    // Starts as true so that only a callback that really sees the cleared flag can turn it false.
    // Reading the flag after the loop would not prove that it was cleared before the callback.
    bool pendingWhenFinished = true;
    int finished = 0;
    detect->StartDetect([&] {
      ++finished;
      pendingWhenFinished = service->Settings()->qualitySettings.autoDetectPending;
    });
    for (int frame = 0; frame < 2000 && finished == 0; ++frame) world.Step();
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

// The readings are whole numbers just under the exact quotient: 1/60 s gives 59 and not 60, 1/20 s
// gives 19. A step of 1/30.5 s leaves room for that loss and still lands on 30.
constexpr double FAST = 1.0 / 60;      // 59 frames per second against the target of 30
constexpr double SLOW = 1.0 / 20;      // 19
constexpr double AT_TARGET = 1.0 / 30.5;  // exactly 30

// A 96-dpi-less screen (0 reported) has no resolution offset: the list of eleven cases.
class AutoDetectEleven : public AutoDetectTest {
 protected:
  AutoDetectEleven() {
    UseDevice({.screenDpi = 0.0f});
  }
};

TEST_F(AutoDetectEleven, TheHalvingSearchMeasuresFourCasesAndEndsAtTheTopOrTheBottom) {
  // The search starts in the middle and moves by shrinking distances: up by 3, 1 and 1 from case 5
  // when frames are fast, and down by the same amounts when they are slow.
  EXPECT_EQ(Detect(Q::VERYLOW, Q::ULTRA, FAST), (std::vector<int>{5, 8, 9, 10}));
  EXPECT_EQ(Result(), "TestCase idx 10 of 11 is result of autodetect.");
  EXPECT_EQ(Level(), Q::ULTRA);
  EXPECT_FALSE(Warned());

  // The second run starts from the first one's outcome, ULTRA without a warning, so both values
  // must be written anew. The list has no VERYLOW case, which is why the bottom is LOW.
  EXPECT_EQ(Detect(Q::VERYLOW, Q::ULTRA, SLOW), (std::vector<int>{5, 2, 1, 0}));
  EXPECT_EQ(Result(), "TestCase idx 0 of 11 is result of autodetect.");
  EXPECT_EQ(Level(), Q::LOW);
  EXPECT_TRUE(Warned());
  EXPECT_TRUE(world.log().Contains("AutoDetect ended: Writing settings ... done."));
  EXPECT_NE(Stored().find("<autoDetectWarning>true</autoDetectWarning>"), std::string::npos);
}

// The default 400-dpi screen: offset 2, seven cases (1,4) (1,3) (2,3) (2,2) (3,2) (4,1) (5,0).
TEST_F(AutoDetectTest, ShortListsFollowTheNarrowingAndTheStrictFinalChoice) {
  // The range keeps a tail of the seven cases: HIGH to ULTRA leaves the last three, ULTRA alone
  // leaves one. At exactly 30 the search still moves up from case 1 to 2, but the final choice
  // wants more than the target and falls back to 1. The rows that end at case 0 carry the warning
  // even with fast frames.
  const struct {
    const char* name;
    Q min, max;
    double step;
    std::vector<int> measured;
    int result;
    bool warned;
  } cases[] = {
      {"one case", Q::ULTRA, Q::ULTRA, FAST, {0}, 0, true},
      {"three fast", Q::HIGH, Q::ULTRA, FAST, {1, 2}, 2, false},
      {"three exactly at the target", Q::HIGH, Q::ULTRA, AT_TARGET, {1, 2}, 1, false},
      {"two cases: only the first is measured", Q::VERYHIGH, Q::ULTRA, FAST, {0}, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first row leaves the warning set, which would otherwise show up in the next row's
    // result.
    service->Settings()->qualitySettings.autoDetectWarning = false;
    EXPECT_EQ(Detect(c.min, c.max, c.step), c.measured);
    // The trailing "of" ends the number, so index 1 cannot match a line about index 10.
    EXPECT_NE(Result().find("TestCase idx " + std::to_string(c.result) + " of"), std::string::npos) << Result();
    EXPECT_EQ(Warned(), c.warned);
  }
}

TEST_F(AutoDetectTest, TheBuildsRangeKeepsHigherQualitiesOutOfTheSearch) {
  const auto generated = AutoDetectTestCase::GenerateTestCases();  // LOW to MEDIUM
  // Of the seven cases, two have LOW and two have MEDIUM. The list runs from the cheapest upwards,
  // so fast frames end at index 3, a MEDIUM case.
  ASSERT_EQ(generated.size(), 4u);
  for (const auto& c : generated) EXPECT_LE(c.quality, Q::MEDIUM) << c.ToString();
  EXPECT_EQ(generated.front().ToString(), "TestCase: quality: LOW  resolutionIdx: PERCENT_50  best fps: 0");

  const std::vector<int> measured = Detect(Q::LOW, Q::MEDIUM, FAST);
  for (int i : measured) EXPECT_LT(i, 4);
  EXPECT_EQ(Result(), "TestCase idx 3 of 4 is result of autodetect.");
  EXPECT_EQ(Level(), Q::MEDIUM);
}

TEST_F(AutoDetectTest, WithNoCaseInRangeNothingIsMeasuredButTheDetectionStillEnds) {
  // The first range lies below the lowest case, the second is reversed; both leave the list empty.
  // MEDIUM lies outside both, so a level written by mistake would be noticed.
  for (const auto& [min, max] : {std::pair{Q::VERYLOW, Q::VERYLOW}, std::pair{Q::HIGH, Q::LOW}}) {
    service->Settings()->qualitySettings.qualityLevel = Q::MEDIUM;
    EXPECT_TRUE(Detect(min, max, FAST).empty());
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(Result(), "none");
    EXPECT_EQ(Level(), Q::MEDIUM);
    EXPECT_TRUE(world.log().Contains("AutoDetect ended: Writing settings ... done."));
  }
}

TEST(AutoDetectFrameRate, AFrameTimeOfZeroReadsAMillion) {
  EXPECT_EQ(AutoDetectGraphicalQuality::MeasuredFps(0.0f, 0.0f), 1000000);
  // The shorter frame time counts: 0.05 s reads 19, while 0.1 s could not give more than 10.
  EXPECT_EQ(AutoDetectGraphicalQuality::MeasuredFps(0.1f, 0.05f), 19);  // the better of the two
}

TEST_F(AutoDetectTest, ApplyingACaseSetsTheScreenSizeOnlyForAFullScreenThatMayChange) {
  const struct {
    bool changes, fullscreen, sized;
  } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.changes << c.fullscreen);
    auto& capabilities = *service->deviceCapabilities;
    capabilities.supportsResolutionChanges = c.changes;
    capabilities.maxQualityLevel = Q::ULTRA;
    auto& settings = *service->Settings();
    settings.resolutionSettings.isFullscreen = c.fullscreen;
    // Each row starts again from the full size, since the first row shrinks it: half of 1920 by
    // 1080 is 960 by 540. The quality level is applied in all three rows, whatever happens to the
    // size.
    settings.resolutionSettings.renderResolutionIndex = R::PERCENT_100;
    settings.GetDeviceScreenSettings().width = 1920;
    settings.GetDeviceScreenSettings().height = 1080;
    AutoDetectTestCase{Q::HIGH, R::PERCENT_50, 0}.Apply();
    EXPECT_EQ(settings.qualitySettings.qualityLevel, Q::HIGH);
    EXPECT_EQ(settings.resolutionSettings.renderResolutionIndex, c.sized ? R::PERCENT_50 : R::PERCENT_100);
    EXPECT_EQ(settings.GetDeviceScreenSettings().width, c.sized ? 960 : 1920);
    EXPECT_EQ(settings.GetDeviceScreenSettings().height, c.sized ? 540 : 1080);
  }
}

TEST_F(AutoDetectTest, ViewDistanceFollowsTheLevelAndShadowDistanceIsSetAtCreation) {
  auto far = std::make_shared<Tarnwick::Persistence::QualityConfig>();
  far->farClipPlane = 800;
  auto near = std::make_shared<Tarnwick::Persistence::QualityConfig>();
  near->farClipPlane = 200;
  // One entry per quality level from VERYLOW up, so MEDIUM is the last near one and HIGH the first
  // far one. With the factor of 1.5 the planes come to 200 * 1.5 = 300 and 800 * 1.5 = 1200.
  service->qualityConfigs = {near, near, near, far, far, far};
  service->deviceCapabilities->maxQualityLevel = Q::ULTRA;

  engine::Node& node = world.CreateNode("Cameras");
  node.SetActive(false);
  auto& camera = node.AddComponent<engine::Camera>();
  auto& view = node.AddComponent<Roadmoor::ViewDistanceQuality>();
  // The second reference is empty on purpose: the component must pass over it and still update the
  // first camera.
  view.cameraReferences = {engine::Ref<engine::Camera>(&camera), engine::Ref<engine::Camera>()};
  view.farClipPlaneFactor = 1.5f;
  node.AddComponent<Roadmoor::ShadowDistance>().shadowDistance = 900;
  node.SetActive(true);
  EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance(), 900);
  world.Step();
  EXPECT_FLOAT_EQ(camera.farClipPlane, 300);  // MEDIUM

  service->Settings()->qualitySettings.qualityLevel = Q::HIGH;
  service->Settings()->ApplySettings(*service->deviceCapabilities);
  EXPECT_FLOAT_EQ(camera.farClipPlane, 1200);
  engine::Object::Destroy(&node);
  // The step lets the destruction take effect before the settings are applied again; a listener
  // still registered would then be called on a component that is gone.
  world.Step();
  service->Settings()->ApplySettings(*service->deviceCapabilities);  // no listener left behind
}

}  // namespace
}  // namespace settings_testing
