/*
 * Checks fades that move a level between 0 and 1 and hand it on to cameras, lights, images and VR
 * pieces. An effect moves its level each frame in the direction held in velocity, shapes it with a
 * curve for Evaluate, and tells its modules about the start, each update, the stop and the end of
 * a fade out. The simple effects write all of this into one trace, so order and number of calls
 * can be compared as a list. Time scale, play mode and the VR flag are global and are restored
 * after each test. With the time scale used here, a one-second fade moves by 0.25 a step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "flow/RideSaveGameScene.h"
#include "framework/settings/SettingsService.h"
#include "presentation/effects/BlackSphereEffect.h"
#include "presentation/effects/CameraEffect.h"
#include "presentation/effects/EffectControlRelay.h"
#include "presentation/effects/EffectModule.h"
#include "presentation/effects/EffectVR.h"
#include "tests/presentation/cameras/CameraTestSupport.h"
#include "vr/OXR.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor::testing {
namespace {

using Tarnwick::Persistence::SerializableEffect;
using Trace = std::vector<std::string>;

// An effect that writes what it evaluates into the trace its module keeps.
class TracedEffect : public Effect {
 public:
  Trace trace;
  void Evaluate(float v) override { trace.push_back(fmt::format("evaluate {}", v)); }
};

// Hangs on the effect of its node and writes every event into the effect's trace.
class TraceModule : public EffectModule {
 public:
  void OnUpdateWithValue(float t) override { Write(fmt::format("value {}", t)); }
  void OnFinishedEffect() override { Write("finished"); }
  void OnStopEffect() override { Write("stop"); }
  void OnUpdateEffect() override { Write("update"); }
  void OnStartEffect() override { Write("start"); }

 private:
  void Write(std::string line) {
    // For any other kind of effect the cast gives null and nothing is written.
    if (auto* e = dynamic_cast<TracedEffect*>(effect.Get())) e->trace.push_back(std::move(line));
  }
};

// The camera ride with frames of a quarter second.
class EffectTest : public CameraRide {
 protected:
  // A scale of 18 makes a frame 0.25 s long, so the plain frame is 0.25 / 18 = 1/72 s. Quarters
  // are exact in binary, which lets the traces be compared as text.
  EffectTest() { engine::Time::SetTimeScale(18.0f); }
  // Done in the destructor so that it also happens when a test ends early on a failed assertion.
  ~EffectTest() override {
    engine::Time::SetTimeScale(1.0f);
    engine::Application::SetPlaying(true);
    VR::OXR::enabled = false;
  }

  // Set up on an inactive node, then switched on, as a scene file would.
  template <class T>
  T& Make(const std::string& name, const std::function<void(T&)>& setup = {}) {
    // The node is inactive while the component is added and set up, so the component wakes with
    // its final values. Fields set after the node is switched on would come too late for whatever
    // is read on waking.
    engine::Node& node = w.CreateNode(name);
    node.SetActive(false);
    T& component = node.AddComponent<T>();
    if (setup) setup(component);
    node.SetActive(true);
    return component;
  }
  // The module is added while the node is still inactive, so it and the effect wake together. The
  // caller's setup runs last and can override the level.
  TracedEffect& Traced(const std::string& name, float level, const std::function<void(TracedEffect&)>& setup = {}) {
    return Make<TracedEffect>(name, [&](TracedEffect& e) {
      e.active = level;
      e.node().AddComponent<TraceModule>();
      if (setup) setup(e);
    });
  }
  int Warnings() {
    int n = 0;
    for (const auto& e : w.log().entries) n += e.level == engine::LogLevel::Warning;
    return n;
  }
};

// The effect is already at 0, so the first step finds the fade over: "finished" comes first, then
// the level is applied one last time. Nothing is added by the other two steps, which shows that it
// is no longer updated.
TEST_F(EffectTest, StoppingAtRestFinishesInOneStepThenLeavesTheHub) {
  TracedEffect& effect = Traced("Drunk", 0.0f);
  effect.StopEffect();
  EXPECT_EQ(effect.trace, Trace{"stop"});
  w.Step(3);
  EXPECT_EQ(effect.trace, (Trace{"stop", "finished", "evaluate 0", "update", "value 0"}));
  EXPECT_EQ(effect.velocity, 0);
}

// Reaching 1 also ends the fade and applies the level once, but "finished" is raised only for a
// fade out.
TEST_F(EffectTest, StartingAtOneEndsAfterOneStepWithoutFinishing) {
  TracedEffect& effect = Traced("Drunk", 1.0f);
  effect.StartEffect();
  w.Step(3);
  EXPECT_EQ(effect.trace, (Trace{"start", "evaluate 1", "update", "value 1"}));
  EXPECT_EQ(effect.velocity, 0);
}

// With no time passing the level cannot move. At either end, 0 or 1, the fade is over after the
// step whatever its direction, while at 0.5 it stays under way with velocity 1. Only the stop at 0
// counts as finished.
TEST_F(EffectTest, WithTimeFrozenAFadeEndsOnlyWhereItAlreadyIs) {
  struct Case {
    float level;
    bool start;
    int velocityAfter;
    bool finished;
  };
  for (const Case& c : {Case{0.0f, false, 0, true}, Case{1.0f, true, 0, false}, Case{0.5f, true, 1, false},
                        Case{0.0f, true, 0, false}}) {
    SCOPED_TRACE(fmt::format("level {} start {}", c.level, c.start));
    TracedEffect& effect = Traced("Frozen", c.level);
    engine::Time::SetTimeScale(0.0f);
    c.start ? effect.StartEffect() : effect.StopEffect();
    w.Step();
    EXPECT_EQ(effect.active, c.level);
    EXPECT_EQ(effect.velocity, c.velocityAfter);
    EXPECT_EQ(std::count(effect.trace.begin(), effect.trace.end(), "finished"), c.finished ? 1 : 0);
    engine::Time::SetTimeScale(18.0f);
    // Destroyed and stepped before the next row, which creates another effect under the same name.
    engine::Object::Destroy(&effect.node());
    w.Step();
  }
}

TEST_F(EffectTest, AGivenDurationAndCurveStayForLaterFadesBothWaysUnlessSeparate) {
  const engine::AnimationCurve half = engine::AnimationCurve::Linear(0, 0, 1, 0.5f);
  TracedEffect& effect = Traced("Drunk", 0.0f);
  // Half a second at 0.25 s a step moves the level by 0.5. The given curve halves that, so
  // Evaluate gets 0.25 while the modules get the raw 0.5.
  effect.StartEffect(0.5f, &half);
  w.Step();
  EXPECT_FLOAT_EQ(effect.active, 0.5f);
  EXPECT_EQ(effect.trace.back(), "value 0.5");
  EXPECT_EQ(effect.trace[1], "evaluate 0.25") << "shaped by the given curve";
  w.Step();
  EXPECT_EQ(effect.velocity, 0);
  effect.StopEffect();
  w.Step(2);
  EXPECT_EQ(effect.active, 0.0f) << "the fade out took the new duration";
  EXPECT_FLOAT_EQ(effect.adjustedFadeOutDuration(), 0.5f);

  // Separate fades: the fade out has its own duration and curve, and its last step, with
  // the direction already 0, is shaped by the fade-in curve.
  effect.separateInOutFades = true;
  effect.fadeOutDuration = 1.0f;
  effect.fadeOutCurve = engine::AnimationCurve::Linear(0, 0, 1, 2);
  effect.active = 1.0f;
  effect.trace.clear();
  effect.StopEffect();
  // Four steps of 0.25 lead through 0.75, 0.5 and 0.25 to 0. The fade-out curve doubles the first
  // three to 1.5, 1 and 0.5.
  w.Step(4);
  EXPECT_EQ(effect.trace, (Trace{"stop", "evaluate 1.5", "update", "value 0.75", "evaluate 1", "update", "value 0.5",
                                 "evaluate 0.5", "update", "value 0.25", "finished", "evaluate 0", "update",
                                 "value 0"}));
  EXPECT_FLOAT_EQ(effect.adjustedFadeOutDuration(), 1.0f);
}

// With the time scale at 0, the step divided by the duration would be 0 / 0, which is NaN, so a
// fade of no duration has to jump to its end instead. The stop is given no duration and uses the 0
// kept from the start. One finish for each scale makes 2.
TEST_F(EffectTest, AFadeOfNoDurationEndsAtItsNextStepAndIsNeverNaN) {
  TracedEffect& effect = Traced("Flash", 0.0f);
  for (const float scale : {18.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    engine::Time::SetTimeScale(scale);
    effect.StartEffect(0.0f);
    w.Step();
    EXPECT_EQ(effect.active, 1.0f);
    EXPECT_EQ(effect.velocity, 0);
    effect.StopEffect();
    w.Step();
    EXPECT_EQ(effect.active, 0.0f);
    EXPECT_EQ(effect.velocity, 0);
  }
  EXPECT_EQ(std::count(effect.trace.begin(), effect.trace.end(), "finished"), 2);
}

// Three steps up reach 0.75 and two down leave 0.25. A reversal that began at 1 would show 0.5.
TEST_F(EffectTest, AFadeReversesFromWhereItIs) {
  TracedEffect& effect = Traced("Drunk", 0.0f);
  effect.StartEffect();
  w.Step(3);
  effect.StopEffect();
  w.Step(2);
  EXPECT_FLOAT_EQ(effect.active, 0.25f);
  EXPECT_EQ(effect.velocity, -1);
}

// Being disabled only leaves out Evaluate. The fade itself still runs, here from 0 to 1 in one
// step of 0.25 / 0.25, and UpdateActive stays true for it.
TEST_F(EffectTest, AnInactiveEffectMovesAndRaisesButAppliesNothing) {
  TracedEffect& effect = Traced("Drunk", 0.0f);
  effect.SetEnabled(false);
  effect.StartEffect(0.25f);
  w.Step();
  EXPECT_EQ(effect.trace, (Trace{"start", "update", "value 1"}));
  EXPECT_TRUE(effect.UpdateActive());
}

TEST_F(EffectTest, SkippingAppliesTheLevelOnceAndStopsTheFade) {
  TracedEffect& effect = Traced("Drunk", 0.0f);
  effect.SkipFadeInOut();
  EXPECT_TRUE(effect.trace.empty()) << "no fade runs";
  effect.StartEffect();
  w.Step();
  effect.trace.clear();
  effect.SkipFadeInOut();
  w.Step(2);
  EXPECT_EQ(effect.trace, Trace{"evaluate 0.25"});
  EXPECT_FLOAT_EQ(effect.active, 0.25f);
  // The direction is left at 1 although the level no longer moves, so a velocity other than 0 does
  // not prove that a fade is running.
  EXPECT_EQ(effect.velocity, 1);
}

// Names that are not registered are passed over. Disabling takes the effect off the register, so
// the last start does not reach it and the velocity stays at -1.
TEST_F(EffectTest, TheCameraManagerFadesTheEffectRegisteredUnderTheName) {
  TracedEffect& effect = Traced("Drunk", 0.0f);
  cameras->StartEffect("Drunk");
  cameras->StartEffect("Nobody");
  EXPECT_EQ(effect.velocity, 1);
  cameras->StopEffect("Drunk");
  EXPECT_EQ(effect.velocity, -1);
  effect.SetEnabled(false);
  cameras->StartEffect("Drunk");
  EXPECT_EQ(effect.velocity, -1) << "a disabled effect is not registered";
}

// Rest means the level an effect was set up with, not 0: "Default" stands at 0.3 from the start
// and is not saved, while "Resting" was moved from 0 to 1 and is. "Never" is left out by its flag,
// even with a fade under way.
TEST_F(EffectTest, ACheckpointSavesEffectsAwayFromRestAndARestoreGoesOn) {
  GameManager& root = *GameManager::Instance();
  RideSaveGameScene scene(root);
  TracedEffect& fading = Traced("Fading", 0.0f);
  TracedEffect& resting = Traced("Resting", 0.0f);
  Traced("Default", 0.3f);
  TracedEffect& never = Traced("Never", 0.0f, [](TracedEffect& e) { e.neverSerialize = true; });
  fading.StartEffect();
  w.Step(2);
  resting.active = 1.0f;
  never.active = 1.0f;
  never.StartEffect();
  std::vector<SerializableEffect> saved;
  scene.EachEffectToSave([&](SerializableEffect e) { saved.push_back(std::move(e)); });
  EXPECT_EQ(saved, (std::vector<SerializableEffect>{{"Fading", 0.5f, 1}, {"Resting", 1.0f, 0}}));

  fading.active = 0.0f;
  // Skipping ends the running fade but keeps its direction, so the velocity is cleared by hand to
  // give the restore a clean start.
  fading.SkipFadeInOut();
  fading.velocity = 0;
  resting.active = 0.0f;
  fading.trace.clear();
  resting.trace.clear();
  // A record whose effect does not exist is ignored, and without a warning, as the count at the
  // end shows.
  scene.RestoreEffect({"Nobody", 1.0f, 1});
  for (const auto& record : saved) scene.RestoreEffect(record);
  EXPECT_EQ(resting.trace, Trace{"evaluate 1"}) << "a resting level is shown at once";
  w.Step(2);
  EXPECT_EQ(fading.active, 1.0f);
  EXPECT_EQ(fading.velocity, 0);
  EXPECT_EQ(Warnings(), 0);
}

// Levels are clamped to 0 and 1, infinity included, and directions are cut to their sign, so 7
// becomes 1 and -3 becomes -1. NaN cannot be clamped and gives the set-up level 0.3, not the
// present one, which the row before has left at 0. Each bad record logs a single warning that
// names the effect.
TEST_F(EffectTest, AnEditedSavedEffectIsBroughtIntoRangeWithOneWarning) {
  struct Case {
    float level;
    int direction;
    float restoredLevel;
    int restoredDirection;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  TracedEffect& effect = Traced("Drunk", 0.3f);
  for (const Case& c : {Case{2.0f, 0, 1.0f, 0}, Case{-1.0f, 0, 0.0f, 0}, Case{nan, 0, 0.3f, 0}, Case{inf, 0, 1.0f, 0},
                        Case{0.5f, 7, 0.5f, 1}, Case{0.5f, -3, 0.5f, -1}}) {
    SCOPED_TRACE(fmt::format("{} {}", c.level, c.direction));
    w.log().Clear();
    effect.RestoreFromSerializable({"Drunk", c.level, c.direction});
    EXPECT_EQ(effect.active, c.restoredLevel);
    EXPECT_EQ(effect.velocity, c.restoredDirection);
    ASSERT_EQ(Warnings(), 1);
    EXPECT_NE(w.log().entries.back().message.find("'Drunk'"), std::string::npos);
  }
  w.log().Clear();
  effect.RestoreFromSerializable({"Drunk", 0.25f, -1});
  EXPECT_EQ(Warnings(), 0);
}

// The camera effect's three outputs, each from the shaped level.
class CameraEffectTest : public EffectTest {
 protected:
  CameraEffect& Make(float relativeIntensity) {
    return EffectTest::Make<CameraEffect>("Drunk", [&](CameraEffect& e) {
      e.enablePostFX = true;
      e.volume = &volume;
      e.fovActive = true;
      e.cameraName = "Player";
      e.fovBase = 60.0f;
      e.fovValue = 90.0f;
      e.adjustLights = true;
      // The null entry is there on purpose: a list with an empty slot must not stop the light
      // beside it from being driven.
      e.lights = {&lamp, nullptr};
      e.relativeIntensity = relativeIntensity;
      e.fadeInCurve = engine::AnimationCurve::Linear(0, 0, 1, 0.5f);
    });
  }
  engine::Node& volumeNode = w.CreateNode("Volume");
  engine::PostProcessVolume& volume = volumeNode.AddComponent<engine::PostProcessVolume>();
  engine::Light& lamp = w.CreateWith<engine::Light>("Lamp");
  RegisteredCamera& player = Camera("Player");
};

// After four steps the level is 1 and the curve makes it 0.5. The light goes halfway from its own
// 2 to 2 * 3 = 6, which is 4. The own level is read when the effect is created, so the 5 set
// afterwards plays no part. The smooth step from 60 to 90 is 75 at its middle.
TEST_F(CameraEffectTest, TheShapedLevelDrivesWeightLightsAndFieldOfViewWhilePlaying) {
  lamp.intensity = 2.0f;
  CameraEffect& effect = Make(3.0f);
  lamp.intensity = 5.0f;  // later changes are not the light's own level
  effect.StartEffect();
  w.Step(4);
  EXPECT_FLOAT_EQ(effect.volume->weight, 0.5f);
  EXPECT_FLOAT_EQ(lamp.intensity, 4.0f);
  EXPECT_FLOAT_EQ(player.Camera()->fieldOfView, engine::SmoothStep(60.0f, 90.0f, 0.5f));
  EXPECT_FLOAT_EQ(player.Camera()->fieldOfView, 75.0f);

  // Outside play mode Evaluate must leave all three outputs as they were, or the 0 passed in here
  // would show.
  engine::Application::SetPlaying(false);
  effect.Evaluate(0.0f);
  EXPECT_FLOAT_EQ(effect.volume->weight, 0.5f);
  EXPECT_FLOAT_EQ(lamp.intensity, 4.0f);
  EXPECT_FLOAT_EQ(player.Camera()->fieldOfView, 75.0f);
}

// The settings have to be registered before the effect is made, since the volume's profile is
// adjusted at creation. Bloom starts out enabled in it, so finding it off with the override set
// shows that the quality level was applied.
TEST_F(CameraEffectTest, AtCreationTheVolumeTakesTheQualityLevelsPermissions) {
  auto& settings = locator->node().AddComponent<Tarnwick::Persistence::SettingsService>();
  settings.settingsData = std::make_shared<Tarnwick::Persistence::SettingsData>();
  auto noBloom = std::make_shared<Tarnwick::Persistence::QualityConfig>();
  noBloom->allowBloom = false;
  settings.qualityConfigs.assign(8, noBloom);
  locator->Register(settings);
  volume.sharedProfile = std::make_shared<engine::PostProcessProfile>();
  volume.sharedProfile->AddSettings(engine::PostProcessEffect::Bloom).enabled = true;
  volume.profile = std::make_shared<engine::PostProcessProfile>();
  volume.profile->AddSettings(engine::PostProcessEffect::Bloom).enabled = true;
  Make(1.0f);
  EXPECT_FALSE(volume.profile->GetSetting(engine::PostProcessEffect::Bloom)->enabled);
  EXPECT_TRUE(volume.profile->GetSetting(engine::PostProcessEffect::Bloom)->enabledOverride);
}

// The volume is gone and no camera has the given name, yet the lamp still goes from 1 to 2. The
// player's camera would be at 90 if the effect had found it.
TEST_F(CameraEffectTest, MissingPiecesSkipOnlyTheirOwnPart) {
  CameraEffect& effect = Make(2.0f);
  engine::Object::Destroy(&volumeNode);
  effect.cameraName = "Nobody";
  w.Step();
  effect.Evaluate(1.0f);
  EXPECT_FLOAT_EQ(lamp.intensity, 2.0f);
  EXPECT_FLOAT_EQ(player.Camera()->fieldOfView, 60.0f);
}

TEST_F(EffectTest, TheRelayHandsOnTheShapedLevelThenTheRawOne) {
  auto& relay = Make<EffectControlRelay>("Relay", [](EffectControlRelay& r) {
    r.fadeInCurve = engine::AnimationCurve::Linear(0, 0, 1, 0.5f);
  });
  std::vector<float> values;
  relay.onUpdateWithValue.AddListener(engine::Delegate<void(float)>([&](float v) { values.push_back(v); }));
  relay.StartEffect();
  w.Step();
  EXPECT_EQ(values, (std::vector<float>{0.125f, 0.25f}));
}

TEST_F(EffectTest, ADisabledModuleHearsNothing) {
  TracedEffect& effect = Traced("Drunk", 0.0f);
  effect.node().GetComponent<TraceModule>()->SetEnabled(false);
  effect.StartEffect();
  w.Step();
  EXPECT_EQ(effect.trace, Trace{"evaluate 0.25"});
}

// The black sphere over a camera effect, flat and in VR.
class BlackSphereTest : public EffectTest {
 protected:
  BlackSphereEffect& Make() {
    controller = &EffectTest::Make<CameraEffect>("FadeBlackSphere", [](CameraEffect& e) { e.fadeInDuration = 2.0f; });
    auto& sphere = w.CreateWith<BlackSphereEffect>("Sphere");
    sphere.controller = controller;
    sphere.sceneNode = &w.CreateNode("Ball");
    sphere.fadeImage = &image;
    return sphere;
  }
  CameraEffect* controller = nullptr;
  engine::Image& image = w.CreateWith<engine::Image>("Fade");
};

// The image's alpha is (level - 0.95) / 0.05, never below 0: 0.975 gives 0.5 and 1 gives 1.
// UpdateEffect is called directly, so no frame has to pass between levels.
TEST_F(BlackSphereTest, FlatOnlyTheLastTwentiethDarkensTheImageAndTheSphereFollowsThePlayer) {
  BlackSphereEffect& sphere = Make();
  engine::Node& head = w.CreateNode("Head");
  head.SetPosition({1, 2, 3});
  cameras->playerCamera = &head.AddComponent<PlayerCameraController>();
  for (const auto& [level, alpha] : {std::pair{0.5f, 0.0f}, {0.95f, 0.0f}, {0.975f, 0.5f}, {1.0f, 1.0f}}) {
    SCOPED_TRACE(level);
    controller->active = level;
    sphere.UpdateEffect();
    EXPECT_NEAR(image.color.a, alpha, 1e-5f);
    EXPECT_EQ(image.color.r, 0.0f);
  }
  EXPECT_EQ(sphere.sceneNode->position(), engine::Vector3(1, 2, 3));
  sphere.StartEffect();
  EXPECT_TRUE(sphere.sceneNode->activeSelf());
  sphere.StopEffect();
  EXPECT_FALSE(sphere.sceneNode->activeSelf());
}

// Three of the four levels lie in the last twentieth, but the box's lock must be taken once, on
// entering it. A lock per update would leave the counter at 3, and the single stop could not bring
// it back to 0.
TEST_F(BlackSphereTest, InVRTheBoxShowsOnceAsTheLevelEntersTheLastTwentieth) {
  VR::OXR::enabled = true;
  auto& rig = w.CreateWith<VR::OXR_Rig>("Rig");
  rig.blackBackgroundBox = &w.CreateWith<VR::OXRBlackBackgroundBox>("Box");
  rig.blackBackgroundBox->HideResetingLock(0.0f);  // the box starts shown, as at the headset's start-up
  auto& headset = w.CreateWith<engine::Camera>("Headset");
  headset.node().SetPosition({0, 1.5f, 0});
  rig.staticCamera = &headset;
  rig.isStaticRig = true;
  rig.Init();
  BlackSphereEffect& sphere = Make();
  for (const float level : {0.9f, 0.97f, 0.99f, 1.0f}) {
    controller->active = level;
    sphere.UpdateEffect();
  }
  EXPECT_EQ(rig.blackBackgroundBox->LockCounter(), 1);
  EXPECT_EQ(image.color, engine::Color(1, 1, 1, 1)) << "the flat image is left alone";
  EXPECT_EQ(sphere.sceneNode->position(), engine::Vector3(0, 1.5f, 0));
  sphere.StopEffect();
  EXPECT_EQ(rig.blackBackgroundBox->LockCounter(), 0);
  engine::Time::SetTimeScale(1.0f);  // the box fades on real time
  w.StepSeconds(0.6);
  EXPECT_EQ(rig.blackBackgroundBox->currentAlpha(), 0.0f);
}

// The VR form of a relay, with the rig's UI camera holding an inactive canvas and its grain.
class EffectVRTest : public EffectTest {
 protected:
  // The relay is added while the node is inactive, so the VR effect finds it on waking. Automatic
  // playing is turned off, so that a playing clip can only come from the effect.
  EffectVR& Make(bool withAnim = true) {
    return EffectTest::Make<EffectVR>("Drunk", [&](EffectVR& vr) {
      relay = &vr.node().AddComponent<EffectControlRelay>();
      relay->fadeInDuration = 1.0f;
      if (withAnim) vr.anim = &vr.node().AddComponent<engine::Animation>();
      if (vr.anim) vr.anim->playAutomatically = false;
      vr.animationClip = std::make_shared<engine::AnimationClip>("Wobble", 2.0f, engine::WrapMode::Default, true);
    });
  }
  // VR has to be on before the effect is made, because in flat mode it hides itself at creation.
  // The canvas is switched off last, so a test can see the effect switch it on.
  void MakeRig() {
    VR::OXR::enabled = true;
    auto& rig = w.CreateWith<VR::OXR_Rig>("Rig");
    auto& uiCamera = w.CreateNode("UICamera", &rig.node()).AddComponent<engine::Camera>();
    rig.staticUICamera = &uiCamera;
    canvas = &w.CreateNode("DrunkCanvas", &uiCamera.node()).AddComponent<engine::Canvas>();
    grain = &w.CreateNode("Grain", &canvas->node()).AddComponent<engine::Image>();
    grain->color = {0.5f, 0.5f, 0.5f, 1.0f};
    rig.isStaticRig = true;
    rig.Init();
    canvas->node().SetActive(false);
  }
  EffectControlRelay* relay = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::Image* grain = nullptr;
};

TEST_F(EffectVRTest, FlatItSwitchesTheRelayOffAndHidesItself) {
  EffectVR& vr = Make();
  EXPECT_FALSE(relay->enabled());
  EXPECT_FALSE(vr.node().activeSelf());
}

TEST_F(EffectVRTest, InVRTheRelayDrivesCanvasGrainAndClip) {
  MakeRig();
  EffectVR& vr = Make();
  w.Step();
  EXPECT_EQ(vr.animationName, "Wobble");
  relay->StartEffect();
  EXPECT_TRUE(canvas->node().activeSelf());
  EXPECT_EQ(vr.grainEffectImage.Get(), grain);
  EXPECT_EQ(vr.grainEffectColor, engine::Color(0.5f, 0.5f, 0.5f, 0.0f));
  EXPECT_TRUE(vr.anim->IsPlaying("Wobble"));
  w.Step();
  EXPECT_FLOAT_EQ(grain->color.a, 0.09f);
  vr.Evaluate(0.5f);
  EXPECT_FLOAT_EQ((*vr.anim)["Wobble"]->normalizedTime(), 0.5f);
  EXPECT_FLOAT_EQ(grain->color.a, 0.09f);
  vr.Evaluate(0.04f);
  EXPECT_FLOAT_EQ(grain->color.a, 0.04f);
  relay->active = 0.05f;
  relay->StopEffect();
  w.Step();
  EXPECT_FLOAT_EQ(grain->color.a, 0.0f);
  EXPECT_FALSE(canvas->node().activeSelf()) << "the finish hides the canvas";
  EXPECT_FALSE(vr.anim->isPlaying());
}

// Disabling clears all the listeners added to the relay in code, not just the effect's own: the
// test's listener hears nothing either. Anyone else who listens to the relay from code has to add
// the listener again afterwards.
TEST_F(EffectVRTest, WithoutAnimItWarnsOnceAndDisabledItDropsTheRelaysCodeListeners) {
  MakeRig();
  EffectVR& vr = Make(false);
  w.Step();
  int warned = 0;
  for (const auto& e : w.log().entries) warned += e.message == "anim is not assigned. This shouldn't be the case.";
  EXPECT_EQ(warned, 1);
  int heard = 0;
  relay->onStartEffect.AddListener(engine::Delegate<void()>([&] { ++heard; }));
  vr.SetEnabled(false);
  relay->StartEffect();
  EXPECT_EQ(heard, 0);
  EXPECT_FALSE(canvas->node().activeSelf());
}

}  // namespace
}  // namespace Roadmoor::testing
