/*
 * Exercises three scenery components: one that sinks distant objects to imitate a curved world,
 * one that copies quality settings onto a terrain, and one that sets objects down on the ground.
 * Each group has a fixture that builds a headless world with what its component looks up. The
 * tests then step the world or call the component directly, and read back node positions, terrain
 * values or log entries. Some log entries are matched by node name, so the names given to nodes
 * are part of the checks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Terrain.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "framework/updates/IteratingUpdater.h"
#include "ride/scenery/AlignToTerrain.h"
#include "ride/scenery/FakeWorldCurvature.h"
#include "ride/scenery/TerrainQuality.h"
#include "tests/ride/CarTestSupport.h"
#include "tests/ride/scenery/SceneryTestSupport.h"

namespace Roadmoor::testing {
namespace {

using engine::Vector3;
using Tarnwick::Persistence::QualityConfig;
using Tarnwick::Persistence::SettingsService;

// --- world curvature ---

// A ride root with its narrative hub, an iterating updater on it, and a main camera at the
// origin.
class CurvatureTest : public ::testing::Test {
 protected:
  CurvatureTest() {
    auto& cameras = w.CreateWith<CameraManager>("Cameras");
    // Same height as the far objects, so their distance is the plain difference in z and no height
    // enters the expected sink.
    camera.SetPosition(Vector3(0, 5, 0));
    camera.AddComponent<engine::Camera>();
    cameras.registeredMainCamera = &camera.AddComponent<RegisteredCamera>();
    GameManager::Instance()->cameraManager = &cameras;
  }

  FakeWorldCurvature& Far(float distance) {
    engine::Node& node = w.CreateNode("Far" + std::to_string(static_cast<int>(distance)));
    node.SetPosition(Vector3(0, 5, distance));
    return node.AddComponent<FakeWorldCurvature>();
  }

  engine::testing::HeadlessWorld w;
  CarRide ride{w};
  engine::Node& camera = w.CreateNode("Camera");
  NarrativeSystemUpdater& hub = w.CreateWith<NarrativeSystemUpdater>("NarrativeHub");
  IteratingUpdater& updater = w.CreateWith<IteratingUpdater>("Iterating");
};

TEST_F(CurvatureTest, FarObjectsSinkByTheSquareOfTheirShareOfTheWorldRadius) {
  // The rows fit a sink that begins beyond 2000 and grows over a span of 16000: at 10000 the share
  // is 8000 / 16000 = 0.5, squared 0.25, times 16000 gives 4000. At 18000 the share reaches 1, and
  // at 30000 it is held there, so the sink stays 16000.
  const struct {
    float distance, sunk;
  } cases[] = {{1000, 0}, {2000, 0}, {10000, 4000}, {18000, 16000}, {30000, 16000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    FakeWorldCurvature& far = Far(c.distance);
    // One step per registered object gives an updater that serves a single object per step time to
    // reach the newest one.
    w.Step(static_cast<int>(updater.RegisteredCount()));
    EXPECT_FLOAT_EQ(far.node().position().y, 5.0f - c.sunk);
    far.SetEnabled(false);
  }
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
}

// Switching the node off restores its height at once, without a step. That is what keeps the
// second lowering from adding to the first: it starts from 5 again and ends at -3995, not at
// -7995.
TEST_F(CurvatureTest, AnObjectSwitchedOffWhileLoweredIsLoweredOnceWhenBack) {
  FakeWorldCurvature& far = Far(10000);
  w.Step();
  ASSERT_FLOAT_EQ(far.node().position().y, 5.0f - 4000.0f);
  far.node().SetActive(false);
  EXPECT_FLOAT_EQ(far.node().position().y, 5.0f);
  far.node().SetActive(true);
  w.Step();
  EXPECT_FLOAT_EQ(far.node().position().y, 5.0f - 4000.0f);
}

TEST_F(CurvatureTest, WithoutACameraItStaysAndSaysSoOnce) {
  GameManager::Instance()->cameraManager->registeredMainCamera = nullptr;
  FakeWorldCurvature& far = Far(10000);
  w.Step(3);
  EXPECT_FLOAT_EQ(far.node().position().y, 5.0f);
  EXPECT_EQ(w.log().Matching("Far10000").size(), 1u);
}

// --- terrain quality ---

class TerrainQualityTest : public ::testing::Test {
 protected:
  // All six quality levels share one config, so the result does not depend on which level is
  // current. The config member has its initialiser run before this body, so it is already filled
  // here.
  TerrainQualityTest() {
    auto& locator = w.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
    settings = &w.CreateWith<SettingsService>("Settings");
    settings->settingsData = std::make_shared<Tarnwick::Persistence::SettingsData>();
    settings->qualityConfigs.assign(6, config);
    locator.Register(*settings);
  }

  // Every value apart from the defaults of both sides.
  static std::shared_ptr<QualityConfig> Config(float scale) {
    // Scales 1, 2 and 3 give distinct numbers, such as a treeDistance of 555, 1110 and 1665, and
    // whole scales lose nothing in the casts to int. The two flags flip only between 1 and the
    // larger scales.
    auto q = std::make_shared<QualityConfig>();
    q->detailObjectDensity = 0.25f * scale;
    q->detailObjectDistance = 33 * scale;
    q->heightmapPixelError = static_cast<int>(7 * scale);
    q->heightmapMaximumLOD = static_cast<int>(2 * scale);
    q->basemapDistance = static_cast<int>(444 * scale);
    q->treeDistance = 555 * scale;
    q->treeBillboardDistance = 66 * scale;
    q->treeCrossFadeLength = 7.5f * scale;
    q->treeMaximumFullLODCount = static_cast<int>(9 * scale);
    q->drawInstanced = scale > 1;
    q->castShadows = scale <= 1;
    return q;
  }
  static void ExpectCopied(const engine::Terrain& t, const QualityConfig& q) {
    EXPECT_EQ(t.detailObjectDensity, q.detailObjectDensity);
    EXPECT_EQ(t.detailObjectDistance, q.detailObjectDistance);
    EXPECT_EQ(t.heightmapPixelError, static_cast<float>(q.heightmapPixelError));
    EXPECT_EQ(t.heightmapMaximumLOD, q.heightmapMaximumLOD);
    EXPECT_EQ(t.basemapDistance, static_cast<float>(q.basemapDistance));
    EXPECT_EQ(t.treeDistance, q.treeDistance);
    EXPECT_EQ(t.treeBillboardDistance, q.treeBillboardDistance);
    EXPECT_EQ(t.treeCrossFadeLength, q.treeCrossFadeLength);
    EXPECT_EQ(t.treeMaximumFullLODCount, q.treeMaximumFullLODCount);
    EXPECT_EQ(t.drawInstanced, q.drawInstanced);
    EXPECT_EQ(t.castShadows, q.castShadows);
  }
  void ChangeQuality(const std::shared_ptr<QualityConfig>& q) {
    // The list is replaced before the event goes out, so a listener that reads the settings during
    // the call finds the new values.
    settings->qualityConfigs.assign(6, q);
    settings->settingsData->OnApplyQualitySettings.Invoke();
  }

  engine::testing::HeadlessWorld w;
  std::shared_ptr<QualityConfig> config = Config(1);
  SettingsService* settings = nullptr;
};

TEST_F(TerrainQualityTest, CopiesTheElevenValuesAndFollowsChangesWhileEnabled) {
  engine::Node& node = w.CreateNode("Ground");
  auto& terrain = node.AddComponent<engine::Terrain>();
  auto& quality = node.AddComponent<TerrainQuality>();
  w.Step();
  ExpectCopied(terrain, *config);

  const auto better = Config(2);
  // The change to scale 2 comes while disabled, so treeDistance must stay at 555. After enabling,
  // scale 3 differs from both, which shows that the terrain follows the later event.
  quality.SetEnabled(false);
  ChangeQuality(better);
  EXPECT_EQ(terrain.treeDistance, config->treeDistance) << "disabled, it does not follow";
  quality.SetEnabled(true);
  const auto best = Config(3);
  ChangeQuality(best);
  ExpectCopied(terrain, *best);
  EXPECT_EQ(settings->settingsData->OnApplyQualitySettings.ListenerCount(), 1u) << "subscribed once";
}

TEST_F(TerrainQualityTest, WithoutATerrainItLogsOnceAndCopiesNothing) {
  w.CreateWith<TerrainQuality>("Bare");
  w.Step();
  ChangeQuality(Config(2));
  EXPECT_EQ(w.log().Matching("Bare").size(), 1u);
}

// --- ground alignment ---

// A ground box whose top is at height 0; the tool's object above or below it.
class AlignTest : public ::testing::Test {
 protected:
  AlignTest() {
    auto& box = w.CreateWith<engine::BoxCollider>("Ground");
    // Centre -5 plus half the height of 10 puts the top at 0.
    box.center = Vector3(0, -5, 0);
    box.size = Vector3(100, 10, 100);
  }
  AlignToTerrain& Tool(float height, AlignToTerrain::AlignmentMode mode) {
    engine::Node& node = w.CreateNode("Rock");
    node.SetPosition(Vector3(3, height, 4));
    auto& tool = node.AddComponent<AlignToTerrain>();
    tool.alignmentMode = mode;
    tool.targetGroundLayer = 1;
    // The final height is the ground's plus this deviation, 0 + 0.5, which is the 0.5 the tests
    // expect.
    tool.baseDeviation = 0.5f;
    return tool;
  }

  engine::testing::HeadlessWorld w;
};

TEST_F(AlignTest, EachModeMovesOnlyTowardsItsSideOfTheGround) {
  using Mode = AlignToTerrain::AlignmentMode;
  // The ground lies below an object at 20 and above one at -3 (inside it, seen from above).
  const struct {
    Mode mode;
    float height;
    bool moves;
  } cases[] = {{Mode::Lower, 20, true}, {Mode::Lower, -3, false}, {Mode::Raise, 20, false},
               {Mode::Raise, -3, true}, {Mode::Both, 20, true},   {Mode::Both, -3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.mode) << " at " << c.height);
    AlignToTerrain& tool = Tool(c.height, c.mode);
    tool.Align();
    EXPECT_FLOAT_EQ(tool.node().position().y, c.moves ? 0.5f : c.height);
    EXPECT_EQ(tool.undoList.size(), c.moves ? 1u : 0u);
    // A case that does not move leaves no undo entry, so Undo has to cope with an empty list here
    // as well as take back a real move.
    tool.Undo();
    EXPECT_EQ(tool.node().position(), Vector3(3, c.height, 4));
    EXPECT_TRUE(tool.undoList.empty());
    tool.Undo();  // nothing left to undo
    EXPECT_EQ(tool.node().position(), Vector3(3, c.height, 4));
    engine::Object::Destroy(&tool.node());
  }
}

TEST_F(AlignTest, ChildrenMoveTogetherAndComeBackTogether) {
  AlignToTerrain& tool = Tool(40, AlignToTerrain::AlignmentMode::Lower);
  tool.targetingMode = AlignToTerrain::TargetingMode::Children;
  tool.rotate = true;
  engine::Node& first = w.CreateNode("First", &tool.node());
  engine::Node& second = w.CreateNode("Second", &tool.node());
  first.SetLocalPosition(Vector3(1, 0, 0));
  second.SetLocalPosition(Vector3(-1, 0, 0));
  second.SetRotation(engine::QuaternionEuler(Vector3(0, 0, 30)));  // rolled
  tool.Align();
  EXPECT_FLOAT_EQ(first.position().y, 0.5f);
  EXPECT_FLOAT_EQ(second.position().y, 0.5f);
  EXPECT_NEAR(glm::distance(second.up(), Vector3(0, 1, 0)), 0.0f, 1e-5f) << "upright on flat ground";
  EXPECT_FLOAT_EQ(tool.node().position().y, 40.0f);
  // One call restores both children, rotation included. The up vector is compared with that of the
  // original 30 degree roll.
  tool.Undo();
  EXPECT_FLOAT_EQ(first.position().y, 40.0f);
  EXPECT_NEAR(glm::distance(second.up(), engine::QuaternionEuler(Vector3(0, 0, 30)) * Vector3(0, 1, 0)), 0.0f,
              1e-5f);
}

}  // namespace
}  // namespace Roadmoor::testing
