/*
 * Runs the weather and scene effects in a headless world: rain, tornado, lightning storm, a fading
 * character and the thinning of clouds. Each test builds the nodes, fills in the component's
 * fields, often before it wakes, then calls setters or steps frames of 1/72 s and reads
 * transforms, materials, animators and the log. The rain gets its updates from the UpdateManager
 * hub that the fixture creates, not from its own node. The time scale is global, so the fixture
 * puts it back to 1 after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioRuntime.h"
#include "engine/core/Time.h"
#include "engine/data/Content.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneManager.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTypes.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "framework/updates/Hubs.h"
#include "ride/RideTypes.h"
#include "ride/effects/CloudParticleLowQualityHotfix.h"
#include "ride/effects/FadeDaviDiner.h"
#include "ride/effects/LighningStorm.h"
#include "ride/effects/Rain.h"
#include "ride/effects/TornadoController.h"
#include "ride/parameters/ParameterAnimator.h"

namespace Roadmoor::testing {
namespace {

using engine::Node;
using engine::Vector2;
using engine::Vector3;

using engine::testing::AddBeforeWaking;

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RenderSettings::Reset();
    engine::RegisterEngineTypes();
    engine::RegisterRenderTypes();
    RegisterRideTypes();
    // The hub has to be in the world before a Rain wakes or gets intensity, since the rain joins
    // it to be updated.
    world.CreateWith<UpdateManager>("UpdateManager");
  }
  // A scale of 0 left behind would freeze the tests that follow.
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }

  engine::testing::HeadlessWorld world;
};

// ---- Rain

TEST_F(EffectsTest, ARelayWiredInContentDrivesTheRainsIntensityAndTheRestOfTheListStillApplies) {
  engine::Content content(world.world(), ROADMOOR_TEST_DATA_DIR "/effects/content");
  // Additive loading keeps what the world already holds, including the update hub the rain needs.
  engine::SceneManager::LoadScene("Weather", engine::LoadSceneMode::Additive);
  world.Step();
  Rain& rain = *engine::SceneManager::Find("/Rain")->GetComponent<Rain>();
  auto& animator = *engine::SceneManager::Find("/Storm")->GetComponent<ParameterAnimator>();
  // The entry of unknown kind keeps its slot as a null, so the list still has five elements and
  // the others keep their positions.
  ASSERT_EQ(animator.parameters.size(), 5u);
  EXPECT_FALSE(animator.parameters[0]);  // the unknown kind, reported when read
  EXPECT_TRUE(world.log().Contains("NoSuchKind"));
  EXPECT_FALSE(rain.isUpdating);
  ASSERT_TRUE(rain.rainMaterial);

  // One control value runs through the whole list. It reaches the rain through the relay and also
  // sets the ambient intensity checked below, so the null first entry does not stop the entries
  // behind it.
  animator.UpdateControlValue(0.5f);
  EXPECT_NEAR(rain.rainMaterial->GetFloat("_Cutoff"), 0.5915f, 1e-6f);
  EXPECT_TRUE(rain.isUpdating);
  EXPECT_EQ(engine::RenderSettings::ambientIntensity(), 3.0f);
  const engine::Quaternion before = rain.rainDrums[0]->localRotation();
  world.Step();
  EXPECT_NE(rain.rainDrums[0]->localRotation(), before);  // the hub turns the drums

  // Zero intensity sets the cutoff to 0.85 and takes the rain off the hub.
  rain.ApplyIntensity(0.0f);
  EXPECT_NEAR(rain.rainMaterial->GetFloat("_Cutoff"), 0.85f, 1e-6f);
  EXPECT_FALSE(rain.isUpdating);
}

TEST_F(EffectsTest, RainFallsWithTheWind) {
  Node& node = world.CreateNode("Rain");
  // Away from the origin, so that a direction worked out from world coordinates instead of
  // relative to the rain would miss.
  node.SetLocalPosition({5, 3, 0});
  Node& rotator = world.CreateNode("Rotator", &node);
  Rain& rain = node.AddComponent<Rain>();
  rain.rainRotator = &rotator;
  // The direction is a fraction of a full turn, starting at +z, and the wind is the sideways pull
  // against a fall of 1. A quarter turn with wind 2 gives (2, -1, 0), and without wind the rain
  // falls straight down whatever the direction.
  const struct {
    float direction, wind;
    Vector3 toward;
  } cases[] = {{0.25f, 2.0f, {2, -1, 0}}, {0.0f, 1.0f, {0, -1, 1}}, {0.5f, 0.0f, {0, -1, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    rain.ApplyDirection(c.direction);
    rain.ApplySpeed(c.wind);
    EXPECT_NEAR(glm::distance(rotator.forward(), glm::normalize(c.toward)), 0.0f, 1e-5f);
  }
}

TEST_F(EffectsTest, ANullDrumEndsThatUpdateWithOneErrorAndTheRainAsContext) {
  Node& node = world.CreateNode("Rain");
  Node& rotator = world.CreateNode("Rotator", &node);
  Node& first = world.CreateNode("First", &node);
  Node& last = world.CreateNode("Last", &node);
  // The drums are assigned before the component wakes, because waking creates one rotation for
  // each entry, the null included.
  Rain& rain = AddBeforeWaking<Rain>(node, [&](Rain& r) {
    r.rainRotator = &rotator;
    r.rainDrums = {&first, nullptr, &last};
    r.rainDirection = 0.25f;
  });
  ASSERT_EQ(rain.rainDrumRotation.size(), 3u);
  // The rotation is random but limited to the z axis and to a range from -1 to 1.
  for (const Vector3& v : rain.rainDrumRotation) {
    EXPECT_EQ(Vector3(v.x, v.y, 0), Vector3(0));
    EXPECT_LE(std::fabs(v.z), 1.0f);
  }
  // The random values could be close to zero. Fixed at 1, the first drum must turn visibly, and
  // the last one staying still proves that the loop ended at the null.
  rain.rainDrumRotation[0].z = rain.rainDrumRotation[2].z = 1.0f;
  world.log().Clear();
  world.Step();  // the hub runs OnUpdate
  const auto errors = world.log().Matching("rainDrums element is null, avoided MissingReferenceException");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].context, "Rain");
  EXPECT_NE(first.localRotation(), engine::QuaternionIdentity());
  EXPECT_EQ(last.localRotation(), engine::QuaternionIdentity());
  EXPECT_EQ(rotator.localRotation(), engine::QuaternionIdentity());  // the update stopped first
}

TEST_F(EffectsTest, ADisabledRainWithIntensityKeepsUpdatingUntilDestroyed) {
  Node& node = world.CreateNode("Rain");
  Node& drum = world.CreateNode("Drum", &node);
  // The default intensity is 1, so the rain joins the hub as soon as it wakes.
  Rain& rain = AddBeforeWaking<Rain>(node, [&](Rain& r) { r.rainDrums = {&drum}; });
  rain.rainDrumRotation[0].z = 1.0f;
  EXPECT_TRUE(rain.isUpdating);
  // Disabling does not take the rain off the hub, as the turning drum shows. Zero intensity or
  // destruction does that.
  rain.SetEnabled(false);
  EXPECT_TRUE(rain.isUpdating);
  const engine::Quaternion before = drum.localRotation();
  world.Step();
  EXPECT_NE(drum.localRotation(), before);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  world.log().Clear();
  // Not a number is refused: the old intensity stays and one warning is logged.
  rain.ApplyIntensity(nan);
  EXPECT_EQ(rain.intensity, 1.0f);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 1);

  engine::Object::Destroy(&rain.node());
  // Two frames in which the hub would call the rain if destruction had left it registered.
  world.Step(2);  // no call reaches the destroyed rain
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

// ---- Tornado

TornadoController& Tornado(engine::testing::HeadlessWorld& world, Node*& tornado) {
  // The tornado is a node of its own, not a child of the controller. The controller stands at x =
  // 100, so mixing up local and world positions shows. The limits run from 10 to 110 in depth and
  // widen sideways from 10 at the near end to 50 at the far end.
  tornado = &world.CreateNode("Tornado");
  auto& controller = world.CreateWith<TornadoController>("Controller");
  controller.node().SetLocalPosition({100, 0, 0});
  controller.tornadoTransform = tornado;
  controller.distanceLimits = {10, 110};
  controller.sidewaysLimitsNear = {-10, 10};
  controller.sidewaysLimitsFar = {-50, 50};
  controller.offsetY = 2.0f;
  return controller;
}

TEST_F(EffectsTest, TornadoControlsMapIntoItsLimits) {
  Node* tornado = nullptr;
  TornadoController& controller = Tornado(world, tornado);
  controller.distanceVariationLimit = 0.5f;
  // The distance is scaled by the variation limit, moved from -1..1 to 0..1, and only then
  // clamped. So 1 gives (0.5 + 1) / 2 = 0.75, while 4 scales to 2 and ends at 1. Sideways goes the
  // same way without the scaling: 0.5 gives 0.75.
  const struct {
    float sideways, distance, t, s;
  } cases[] = {
      {0, 1, 0.75f, 0.5f}, {0, -1, 0.25f, 0.5f}, {1, 4, 1, 1}, {-3, -9, 0, 0}, {0.5f, 0, 0.5f, 0.75f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    const Vector3 p = controller.NormalizedPositionToLocalPosition({c.sideways, 0, c.distance});
    // For sideways 0.5 and distance 0, t is 0.5 and s is 0.75: the depth is 60, the half width 30,
    // and x is -30 + 60 * 0.75 = 15.
    const float half = 10 + 40 * c.t;  // the sideways limits at that depth
    EXPECT_NEAR(p.z, 10 + 100 * c.t, 1e-4f);
    EXPECT_NEAR(p.x, -half + 2 * half * c.s, 1e-4f);
    EXPECT_EQ(p.y, 0.0f);
  }
}

TEST_F(EffectsTest, TheTornadoGlidesOnlyAfterTheNextUpdateAndValidatePlacesItAtOnce) {
  Node* tornado = nullptr;
  TornadoController& controller = Tornado(world, tornado);
  controller.SetDistance(1);
  controller.SetSideways(1);
  EXPECT_EQ(tornado->position(), Vector3(0));  // setters only store
  // Controller x plus the far sideways limit, then the height offset, then the far depth.
  const Vector3 target(100 + 50, 2, 110);
  world.Step();
  // A frame covers the fraction of the remaining way given by its length in seconds, so the first
  // one from the origin covers 1/72 of it.
  EXPECT_NEAR(glm::distance(tornado->position(), target / 72.0f), 0.0f, 1e-3f);
  // The displayed point is already the full target, but without the height offset of 2.
  EXPECT_EQ(controller.visualizedPositionWS, Vector3(150, 0, 110));
  controller.SetEnabled(false);
  const Vector3 held = tornado->position();
  world.Step();
  EXPECT_EQ(tornado->position(), held);
  // Places the tornado directly, with no gliding, and does so even while the controller is
  // disabled.
  EXPECT_TRUE(controller.ValidatePosition(0));
  EXPECT_EQ(tornado->position(), target);
}

// Like the intensity and the storm's rate: a number that is not finite never reaches a
// transform; the value before it stays, with one warning.
TEST_F(EffectsTest, WeatherSettersRefuseNumbersThatAreNotFinite) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  Node& node = world.CreateNode("Rain");
  Node& rotator = world.CreateNode("Rotator", &node);
  Rain& rain = node.AddComponent<Rain>();
  rain.rainRotator = &rotator;
  rain.ApplyDirection(0.25f);
  rain.ApplySpeed(2.0f);
  world.log().Clear();
  // Speed and direction are tried after good values are in place, so the rotator must still point
  // along (2, -1, 0) afterwards.
  rain.ApplySpeed(nan);
  rain.ApplyDirection(-inf);
  EXPECT_EQ(rain.windSpeed, 2.0f);
  EXPECT_EQ(rain.rainDirection, 0.25f);
  EXPECT_NEAR(glm::distance(rotator.forward(), glm::normalize(Vector3(2, -1, 0))), 0.0f, 1e-5f);

  Node* tornado = nullptr;
  TornadoController& controller = Tornado(world, tornado);
  controller.SetDistance(1);
  controller.SetSideways(1);
  controller.SetDistanceVariationLimit(0.5f);
  controller.SetDistance(inf);
  controller.SetSideways(nan);
  controller.SetDistanceVariationLimit(nan);
  EXPECT_EQ(controller.distance, 1.0f);
  EXPECT_EQ(controller.sideways, 1.0f);
  EXPECT_EQ(controller.distanceVariationLimit, 0.5f);
  EXPECT_TRUE(controller.ValidatePosition(0));
  // With the variation limit still 0.5, distance 1 gives 0.75 of the depth: z is 10 + 75 = 85 and
  // the half width 10 + 30 = 40, so x is 100 + 40.
  EXPECT_EQ(tornado->position(), Vector3(100 + 40, 2, 85));
  // Two refusals by the rain and three by the tornado controller, one warning each.
  EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 5);
  EXPECT_EQ(world.log().Matching("not finite").size(), 5u);
}

TEST_F(EffectsTest, TheTornadoReachesItsPointAtOnceOnlyWithAFrameOfASecondOrMore) {
  Node* tornado = nullptr;
  TornadoController& controller = Tornado(world, tornado);
  controller.SetDistance(-1);
  const Vector3 target(100, 2, 10);
  for (const float frame : {0.5f, 1.0f, 2.0f}) {
    SCOPED_TRACE(frame);
    // Back to the origin each time, so the position after one frame is the covered fraction of the
    // target.
    tornado->SetPosition(Vector3(0));
    // A scale of 36 makes the frame half a second long and covers half the way. At 144 the frame
    // lasts two seconds, and the fraction stops at 1 instead of overshooting.
    engine::Time::SetTimeScale(frame * 72.0f);  // frames of 1/72 s headless
    world.Step();
    EXPECT_NEAR(glm::distance(tornado->position(), target * std::min(frame, 1.0f)), 0.0f, 1e-3f);
  }
}

// ---- Lightning storm

struct CountEntries final : engine::StateMachineBehaviour {
  explicit CountEntries(std::shared_ptr<int> c) : count(std::move(c)) {}
  // The copy shares the counter, so entries seen by a clone inside the animator also count in the
  // test.
  std::unique_ptr<engine::StateMachineBehaviour> Clone() const override {
    return std::make_unique<CountEntries>(count);
  }
  void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { ++*count; }
  std::shared_ptr<int> count;
};

// Adds an animator with two states and a storm that triggers it. Entering "Lightning" counts as a
// strike, so tests count strikes without looking at the storm's internals.
class StormTest : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorState idle{.name = "Idle", .length = 1.0f, .loop = true};
    engine::AnimatorState lightning{.name = "Lightning", .length = 1.0f};
    // No conditions and an exit time of 1: the flash plays its full second and returns to "Idle",
    // the state in which the next strike may come.
    lightning.transitions.push_back(
        {.destinationState = "Idle", .conditions = {}, .hasExitTime = true, .exitTime = 1.0f});
    // Has to be added before the state goes into the layer below, because the layer receives a
    // copy.
    lightning.behaviours.push_back(std::make_shared<CountEntries>(strikes));
    controller->layers.push_back({.name = "Base", .states = {idle, lightning}});
    Node& fxNode = world.CreateNode("Lightning");
    emitter = &fxNode.AddComponent<engine::audio::SoundEventEmitter>();
    fx = &fxNode.AddComponent<engine::Animator>();
    fx->SetRuntimeAnimatorController(controller);
    // The storm is given the animator alone, yet the emitter on the same node ends up with its
    // event path. The fields are set before it wakes.
    storm = &AddBeforeWaking<LighningStorm>(world.CreateNode("Storm"), [&](LighningStorm& s) {
      s.lightningFX = fx;
      s._lightingStrikeEvent = "event:/Weather/Thunder";
      s._minPos = {-10, -20};
      s._maxPos = {10, 20};
    });
  }

  std::shared_ptr<int> strikes = std::make_shared<int>(0);
  engine::Animator* fx = nullptr;
  engine::audio::SoundEventEmitter* emitter = nullptr;
  LighningStorm* storm = nullptr;
};

TEST_F(StormTest, StrikesWaitForIdleAndTheCountdownThenLandInsideTheArea) {
  world.Step();
  EXPECT_EQ(*strikes, 1);
  EXPECT_EQ(emitter->eventPath, "event:/Weather/Thunder");
  // The place is random inside the area. The two components of the limits stand for x and z, and
  // the height stays 0.
  const Vector3 at = fx->node().position();
  EXPECT_EQ(at.y, 0.0f);
  EXPECT_LE(std::fabs(at.x), 10.0f);
  EXPECT_LE(std::fabs(at.z), 20.0f);
  // Half a second is the pause at the rate of two strikes per second, which the storm has by
  // default.
  EXPECT_NEAR(storm->_strikeCountdown, 0.5f, 1e-6f);
  world.StepSeconds(0.9);  // the countdown ran out at 0.5, but the flash still plays
  EXPECT_EQ(*strikes, 1);
  // Now 1.1 s after the strike: the flash is over and the countdown long past, so the second
  // strike follows.
  world.StepSeconds(0.2);
  EXPECT_EQ(*strikes, 2);
}

TEST_F(StormTest, RatesAreClampedZeroStopsAndAFrozenGameFreezesTheCountdown) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The rate is held between 0 and 2 and the countdown is its inverse: 5 becomes 2 and waits 0.5
  // s. Zero waits forever. So does 0.00005, which is stored as given but is too small to count as
  // a rate.
  const struct {
    float set, stored, countdown;
  } cases[] = {{5, 2, 0.5f}, {1, 1, 1}, {-1, 0, INFINITY}, {0.00005f, 0.00005f, INFINITY}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    storm->SetStrikesPerSecond(c.set);
    EXPECT_EQ(storm->strikesPerSecond, c.stored);
    EXPECT_EQ(storm->_strikeCountdown, c.countdown);
  }
  storm->SetStrikesPerSecond(1);
  // Refused with a warning. The rate and its countdown of 1 s stay, which the frozen frames below
  // rely on.
  storm->SetStrikesPerSecond(nan);
  EXPECT_EQ(storm->strikesPerSecond, 1.0f);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 1);

  engine::Time::SetTimeScale(0.0f);
  world.Step(100);
  EXPECT_EQ(storm->_strikeCountdown, 1.0f);
  EXPECT_EQ(*strikes, 0);
  engine::Time::SetTimeScale(1.0f);
  // Three seconds would be enough for several strikes at the former rate. With an infinite
  // countdown none comes.
  storm->SetStrikesPerSecond(0);
  world.StepSeconds(3);
  EXPECT_EQ(*strikes, 0);
}

TEST_F(EffectsTest, AStormWithoutAnimatorOnlyCountsDown) {
  auto& storm = world.CreateWith<LighningStorm>("Storm");
  // With no animator assigned, a strike on request must do nothing and log no error. The countdown
  // is not refilled either, so it runs below zero.
  storm.StrikeNow();
  world.Step(2);
  EXPECT_LT(storm._strikeCountdown, 0.0f);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

// ---- Diner, clouds

TEST_F(EffectsTest, TheDinerCharacterFadesByStateAndIsLeftVisibleOnQuit) {
  auto skin = std::make_shared<engine::Material>();
  Node& node = world.CreateNode("Davi");
  auto& animation = node.AddComponent<engine::Animation>();
  // Otherwise a clip could start by itself, and IsPlaying would not prove that the state chose it.
  animation.playAutomatically = false;
  for (const char* clip : {"DaviFadeInOut", "DaviFadeIn", "DaviFadeOut"})
    animation.AddClip(std::make_shared<engine::AnimationClip>(clip, 1.0f, engine::WrapMode::Once, true),
                      clip);
  // Neither 0 nor 1, so both the reset on waking and the values left on quit are real changes.
  skin->SetFloat("_blend", 0.5f);
  skin->SetFloat("_strengh", 0.5f);
  auto& davi = AddBeforeWaking<FadeDaviDiner>(node, [&](FadeDaviDiner& d) {
    // The null entry must be skipped when the materials are written.
    d.DaviMaterials = {skin, nullptr};
  });
  EXPECT_EQ(skin->GetFloat("_blend"), 0.0f);
  EXPECT_EQ(skin->GetFloat("_strengh"), 0.0f);
  // State 2 plays the in-and-out clip, 1 fades in, and the other states tested fade out. The blend
  // is 1 for state 1 and -1 for state -1, and 0 for 0, 2 and 5.
  const struct {
    int state;
    float blend;
    const char* clip;
  } cases[] = {{2, 0, "DaviFadeInOut"},
               {1, 1, "DaviFadeIn"},
               {5, 0, "DaviFadeOut"},
               {0, 0, "DaviFadeOut"},
               {-1, -1, "DaviFadeOut"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    // Three cases in a row expect the same clip, so one still playing from the case before would
    // hide a missing start.
    animation.Stop();
    davi.SetVisibilityState(c.state);
    EXPECT_EQ(skin->GetFloat("_blend"), c.blend);
    EXPECT_TRUE(animation.IsPlaying(c.clip));
  }
  // The request takes effect in the next frame. The material outlives the component, so values
  // left at 0 would stay with it.
  world.world().RequestQuit();
  world.Step();
  EXPECT_EQ(skin->GetFloat("_blend"), 1.0f);
  EXPECT_EQ(skin->GetFloat("_strengh"), 1.0f);
}

TEST_F(EffectsTest, CloudsThinOutOnlyAtTheTwoLowestQualityLevels) {
  using Level = Tarnwick::Persistence::SettingsDataQuality::QualityLevelSettings;
  Node& services = world.CreateNode("Services");
  auto& locator = services.AddComponent<Tarnwick::Services::ServiceLocator>();
  auto& settings = services.AddComponent<Tarnwick::Persistence::SettingsService>();
  settings.settingsData = std::make_shared<Tarnwick::Persistence::SettingsData>();
  // Registered before a hotfix wakes, because it looks up the quality level at that moment and not
  // later.
  locator.Register(settings);
  const struct {
    Level level;
    int maxParticles;
    float sizeMultiplier;
  } cases[] = {
      {Level::VERYLOW, 250, 500}, {Level::LOW, 250, 500}, {Level::MEDIUM, 1000, 1}, {Level::ULTRA, 1000, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.level));
    settings.settingsData->qualitySettings.qualityLevel = c.level;
    // New clouds for each case, so the reduction from a low level does not carry over. At medium
    // and ultra they keep their defaults of 1000 particles and a multiplier of 1.
    auto& clouds = world.CreateWith<engine::ParticleSystem>("Clouds");
    AddBeforeWaking<CloudParticleLowQualityHotfix>(world.CreateNode("Hotfix"),
                                                   [&](CloudParticleLowQualityHotfix& h) {
                                                     h.psysList = {&clouds, nullptr};
                                                   });
    EXPECT_EQ(clouds.maxParticles, c.maxParticles);
    EXPECT_EQ(clouds.startSizeMultiplier, c.sizeMultiplier);
  }
}

TEST_F(EffectsTest, AHotfixWithoutSettingsLeavesTheClouds) {
  auto& clouds = world.CreateWith<engine::ParticleSystem>("Clouds");
  // No settings service is registered in this world, so the hotfix finds no data on waking and
  // must leave the particle count at 1000.
  auto& hotfix = AddBeforeWaking<CloudParticleLowQualityHotfix>(
      world.CreateNode("Hotfix"), [&](CloudParticleLowQualityHotfix& h) { h.psysList = {&clouds}; });
  EXPECT_FALSE(hotfix.data);
  EXPECT_EQ(clouds.maxParticles, 1000);
}

}  // namespace
}  // namespace Roadmoor::testing
