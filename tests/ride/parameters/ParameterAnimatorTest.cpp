/*
 * Drives ParameterAnimator and its kinds of animated parameter in a headless world, and checks
 * what they write to materials, lights, particle systems, probes and the global render settings. A
 * control value is clamped to 0..1, stored, and handed to the entries in list order. An entry's
 * type picks which of its optional configs is applied, and that config blends from start to end,
 * through a curve if asked. Some tests go through an animator, others call Apply on a config
 * directly. The fixture resets RenderSettings before and after each test because that state is
 * static and would carry over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/EngineTypes.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/HeadlessWorld.h"
#include "ride/RideTypes.h"
#include "ride/parameters/ParameterAnimationRelay.h"
#include "ride/parameters/ParameterAnimator.h"

namespace Roadmoor::testing {
namespace {

using engine::Color;
using engine::RenderSettings;
using engine::SphericalHarmonicsL2;
using engine::Vector3;
using Entry = ParameterAnimator::AnimateableParameter;
using Type = Entry::ParameterType;

// Kind is deduced from both the slot and the value, so a config for a slot of another kind doesn't
// compile. Nothing ties type to the slot, though, and the caller has to pass the matching one,
// since GetConfig goes by type. The config is copied, so its fields must be set before the call.
template <class Kind>
Entry Make(Type type, std::optional<Kind> Entry::*slot, Kind kind) {
  Entry entry;
  entry.type = type;
  entry.*slot = std::move(kind);
  return entry;
}

// The property name is fixed, so two configs made for the same material write to the same
// property.
AnimateableParameter_MaterialPropertyFloat FloatOn(std::shared_ptr<engine::Material> material, float from,
                                                   float to) {
  AnimateableParameter_MaterialPropertyFloat kind;
  kind.material = std::move(material);
  kind.materialParameter = "_Glow";
  kind.start = from;
  kind.end = to;
  return kind;
}

// With one number in every coefficient, a blend of two such probes is uniform too, and a single
// float can state the expected result.
SphericalHarmonicsL2 Filled(float value) {
  SphericalHarmonicsL2 sh;
  for (auto& channel : sh.values) channel.fill(value);
  return sh;
}

std::shared_ptr<SphericalHarmonicsAsset> Probe(float value) {
  auto asset = std::make_shared<SphericalHarmonicsAsset>();
  asset->SetHarmonics(Filled(value));
  return asset;
}

class ParameterAnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RenderSettings::Reset();
    engine::RegisterEngineTypes();
    RegisterRideTypes();
  }
  void TearDown() override { RenderSettings::Reset(); }

  ParameterAnimator& Animator(const char* name = "Animator") {
    return world.CreateWith<ParameterAnimator>(name);
  }
  // A relay whose code listener records every value it hears.
  ParameterAnimationRelay& Recorder(std::vector<float>& heard) {
    auto& relay = world.CreateWith<ParameterAnimationRelay>("Relay");
    // The listener holds a reference to heard, so the vector has to live for as long as values are
    // sent through this relay.
    relay.eventFloat.AddListener(engine::Delegate<void(float)>([&heard](float v) { heard.push_back(v); }));
    return relay;
  }
  // start keeps its default and end is 1, so the relay passes the control value on unchanged: 0.8
  // in, 0.8 heard.
  static Entry RelayEntry(ParameterAnimationRelay& relay) {
    AnimateableParameter_ParameterAnimationRelay kind;
    kind.relay = &relay;
    kind.end = 1.0f;
    return Make(Type::ParameterRelay, &Entry::relayConfig, kind);
  }

  engine::testing::HeadlessWorld world;
};

TEST_F(ParameterAnimatorTest, ValuesAreClampedStoredAndAppliedInListOrder) {
  auto material = std::make_shared<engine::Material>();
  ParameterAnimator& animator = Animator();
  // Both write the same property: the later entry's value is the one that stays.
  animator.parameters = {
      Make(Type::MaterialPropertyFloat, &Entry::materialConfig, FloatOn(material, 0, 100)),
      Make(Type::MaterialPropertyFloat, &Entry::materialConfig, FloatOn(material, 10, 20))};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // The order of the cases matters: the three refused values must leave the 0.25 stored by the
  // case before them. NaN and the infinities are refused with a warning and not clamped, so
  // infinity doesn't become 1.
  const struct {
    float set;
    float stored;
    int warnings;
  } cases[] = {{1.5f, 1.0f, 0}, {-2.0f, 0.0f, 0}, {0.25f, 0.25f, 0},
               {nan, 0.25f, 1}, {inf, 0.25f, 1},  {-inf, 0.25f, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    world.log().Clear();
    // A marker outside both entries' ranges: if it's still there after the call, no entry was
    // applied. An accepted 0.25 ends at the second entry's 10 + 10 * 0.25 = 12.5, not at the first
    // one's 25.
    material->SetFloat("_Glow", -1.0f);
    animator.UpdateControlValue(c.set);
    EXPECT_EQ(animator.controlValue, c.stored);
    EXPECT_FLOAT_EQ(material->GetFloat("_Glow"), c.warnings ? -1.0f : 10.0f + 10.0f * c.stored);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), c.warnings);
  }
  material->SetFloat("_Glow", -1.0f);
  EXPECT_TRUE(animator.ValidateControlValue(0.9f));  // applies the stored 0.25
  EXPECT_FLOAT_EQ(material->GetFloat("_Glow"), 12.5f);
}

TEST_F(ParameterAnimatorTest, AnimatorsDrivingEachOtherApplyEachListOnceAndIgnoreTheCallBack) {
  std::vector<float> heardA, heardB;
  ParameterAnimator& a = Animator("A");
  ParameterAnimator& b = Animator("B");
  AnimateableParameter_ParameterAnimator toB;
  toB.animator = &b;
  toB.end = 0.5f;
  AnimateableParameter_ParameterAnimator toA;  // would set A to 0.9 if the call got through
  toA.animator = &a;
  toA.start = toA.end = 0.9f;
  // B comes before the recorder in A's list, so B's whole update runs while A is in the middle of
  // its own. B's call back into A has to be dropped there, or the two would call each other
  // without end.
  a.parameters = {Make(Type::ParameterAnimator, &Entry::paramAnimatorConfig, toB),
                  RelayEntry(Recorder(heardA))};
  b.parameters = {Make(Type::ParameterAnimator, &Entry::paramAnimatorConfig, toA),
                  RelayEntry(Recorder(heardB))};

  a.UpdateControlValue(0.8f);
  // A keeps its own 0.8 and not the 0.9 that B sent. B gets 0.8 of the range 0 to 0.5, which is
  // 0.4.
  EXPECT_EQ(a.controlValue, 0.8f);
  EXPECT_FLOAT_EQ(b.controlValue, 0.4f);
  EXPECT_EQ(heardA, std::vector<float>{0.8f});
  ASSERT_EQ(heardB.size(), 1u);
  EXPECT_FALSE(a.isCurrentlyUpdating);
  EXPECT_FALSE(b.isCurrentlyUpdating);
}

TEST_F(ParameterAnimatorTest, ACurveAboveOneEndsFloatsAndColoursAtTheirEndButExtrapolatesHarmonics) {
  // A straight line from (0, 0) to (1, 2), so it doubles the control value and goes above 1 for
  // inputs over 0.5.
  const auto rising = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
  auto material = std::make_shared<engine::Material>();
  AnimateableParameter_MaterialPropertyFloat glow = FloatOn(material, 1, 3);
  AnimateableParameter_MaterialPropertyColor tint;
  tint.material = material;
  tint.materialParameter = "_Tint";
  tint.start = Color(0, 0, 0, 0);
  tint.end = Color(1, 0.5f, 0.25f, 1);
  AnimateableParameter_SphericalHarmonics probe;
  probe.start = Probe(1.0f);
  probe.end = Probe(2.0f);
  probe.asset = Probe(0.0f);
  // Has to come before the Make calls, which copy the configs into entries. The copies still share
  // the material and the probe assets, so the results can be read through the local variables.
  glow.useCurve = tint.useCurve = probe.useCurve = true;
  glow.curve = tint.curve = probe.curve = rising;

  ParameterAnimator& animator = Animator();
  animator.parameters = {Make(Type::MaterialPropertyFloat, &Entry::materialConfig, glow),
                         Make(Type::MaterialPropertyColor, &Entry::materialColorConfig, tint),
                         Make(Type::SphericalHarmonics, &Entry::harmonicsConfig, probe)};
  animator.UpdateControlValue(0.75f);  // the curve gives 1.5
  // At 1.5 the float would reach 1 + 2 * 1.5 = 4 but is held at its end, 3. The harmonics aren't
  // held and go on to 1 + 1 * 1.5 = 2.5.
  EXPECT_EQ(material->GetFloat("_Glow"), 3.0f);
  EXPECT_EQ(material->GetColor("_Tint"), tint.end);
  EXPECT_EQ(probe.asset->GetHarmonics(), Filled(2.5f));
  EXPECT_EQ(RenderSettings::ambientProbe(), SphericalHarmonicsL2{});  // doApply off
}

TEST_F(ParameterAnimatorTest, HarmonicsWithMissingEndsAndDoApply) {
  // With both ends the result is the midpoint, 2 + (4 - 2) * 0.5 = 3. With one end missing the
  // other is used unblended, and with neither the result is zero.
  const struct {
    const char* name;
    std::shared_ptr<SphericalHarmonicsAsset> start, end;
    float expected;
  } cases[] = {{"both", Probe(2), Probe(4), 3},
               {"end only", nullptr, Probe(4), 4},
               {"start only", Probe(2), nullptr, 2},
               {"neither", nullptr, nullptr, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // -1 matches no expected result, so the last case shows that zeros were really written and the
    // old probe wasn't just left in place.
    RenderSettings::SetAmbientProbe(Filled(-1));
    AnimateableParameter_SphericalHarmonics kind;
    kind.start = c.start;
    kind.end = c.end;
    kind.doApply = true;  // no asset: only the engine's probe
    kind.Apply(0.5f);
    EXPECT_EQ(RenderSettings::ambientProbe(), Filled(c.expected));
  }
}

TEST_F(ParameterAnimatorTest, LightsSwitchByIntensityOnlyWhenAsked) {
  engine::Light& light = world.CreateWith<engine::Light>("Lamp");
  // A light as dim as 0.001 stays on. Zero turns it off, but only with onOffByIntensity set, as
  // the last case shows.
  const struct {
    bool onOff;
    float value;
    bool enabledAfter;
  } cases[] = {{true, 0.0f, false}, {true, 0.001f, true}, {true, 1.0f, true}, {false, 0.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Enabled again for each case, because the first one leaves the light off.
    light.SetEnabled(true);
    AnimateableParameter_LightIntensity kind;
    kind.light = &light;
    kind.onOffByIntensity = c.onOff;
    kind.end = 1.0f;
    kind.Apply(c.value);
    EXPECT_FLOAT_EQ(light.intensity, c.value);
    EXPECT_EQ(light.enabled(), c.enabledAfter);
  }
}

TEST_F(ParameterAnimatorTest, ParticleKindsTurnSpeedUpAndRateTheSystem) {
  auto& system = world.CreateWith<engine::ParticleSystem>("Snow");
  // The blended value is a share of a full turn about the Y axis: +Z at 0, +X at a quarter, -Z at
  // a half and back to +Z at 1.
  const struct {
    float value;
    Vector3 direction;
  } cases[] = {{0.0f, {0, 0, 1}}, {0.25f, {1, 0, 0}}, {0.5f, {0, 0, -1}}, {1.0f, {0, 0, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    AnimateableParameter_PsysDirection kind;
    kind.particleSystem = &system;
    kind.end = 1.0f;
    kind.Apply(c.value);
    const auto& v = system.velocityOverLifetime;
    // Compared within 1e-5, as a turn worked out in floats may not land exactly on an axis.
    EXPECT_NEAR(glm::distance(Vector3(v.x, v.y, v.z), c.direction), 0.0f, 1e-5f);
  }
  AnimateableParameter_PsysSpeed speed;
  speed.particleSystem = &system;
  speed.start = 2.0f;
  speed.end = 4.0f;
  speed.Apply(0.5f);
  AnimateableParameter_PsysEmissionRate rate;
  rate.particleSystem = &system;
  rate.end = 100.0f;
  rate.Apply(0.25f);
  // Halfway from 2 to 4 is 3, and a quarter of the way from 0 to 100 is 25.
  EXPECT_EQ(system.velocityOverLifetime.speedModifier, 3.0f);
  EXPECT_EQ(system.rateOverTime, 25.0f);

  AnimateableParameter_PsysSpeed orphan;  // no system: nothing, and no crash
  orphan.Apply(1.0f);
}

TEST_F(ParameterAnimatorTest, GlobalKindsWriteTheEngineAndTheCameraOverride) {
  auto override = std::make_shared<PerCameraRenderSettings>();
  // Only the ends are set, so the blends start from the defaults. For fog that is all zeros, alpha
  // included, which is why the expected alpha is 0.5 too.
  AnimateableParameter_FogColor fog;
  fog.end = Color(1, 1, 1, 1);
  AnimateableParameter_EnvironmentIntensity ambient;
  ambient.end = 2.0f;
  AnimateableParameter_OverrideAmbientIntensity perCamera;
  perCamera.overrideSettings = override;
  perCamera.end = 4.0f;
  ParameterAnimator& animator = Animator();
  animator.parameters = {
      Make(Type::FogColor, &Entry::fogColorConfig, fog),
      Make(Type::EnvironmentIntensity, &Entry::envIntensityConfig, ambient),
      Make(Type::OverrideAmbientIntensity, &Entry::overrideAmbientIntensityConfig, perCamera)};
  animator.UpdateControlValue(0.5f);
  EXPECT_EQ(RenderSettings::fogColor(), Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(RenderSettings::ambientIntensity(), 1.0f);
  // The camera entry runs after the ambient one. Had it written the global intensity, that would
  // be 4 * 0.5 = 2 and not the 2 * 0.5 = 1 checked above.
  EXPECT_EQ(override->ambientIntensity, 2.0f);
}

TEST_F(ParameterAnimatorTest, SkyboxBlendsItsSevenPropertiesAndRecomputesLightingWhenAsked) {
  const char* colors[] = {"_SkyTint", "_GroundColor"};
  const char* floats[] = {"_AtmosphereThickness", "_Exposure", "_SunDisk", "_SunSize", "_SunSizeConvergence"};
  // This material stays empty: an unset float reads as 0 and an unset colour as black with alpha
  // 1. At 0.25 the floats therefore become 8 * 0.25 = 2, while the colours get 0.25 in red, green
  // and blue and keep alpha 1.
  auto from = std::make_shared<engine::Material>();
  auto to = std::make_shared<engine::Material>();
  for (const char* name : colors) to->SetColor(name, Color(1, 1, 1, 1));
  for (const char* name : floats) to->SetFloat(name, 8.0f);
  AnimateableParameter_Skybox sky;
  sky.skyboxTarget = std::make_shared<engine::Material>();
  sky.start = from;
  sky.end = to;
  sky.updateGI = true;
  sky.Apply(0.25f);
  for (const char* name : colors)
    EXPECT_EQ(sky.skyboxTarget->GetColor(name), Color(0.25f, 0.25f, 0.25f, 1)) << name;
  for (const char* name : floats) EXPECT_EQ(sky.skyboxTarget->GetFloat(name), 2.0f) << name;
  sky.Apply(3.0f);  // clamped
  EXPECT_EQ(sky.skyboxTarget->GetFloat("_Exposure"), 8.0f);
  // One recompute for each of the two Apply calls, as updateGI is set.
  EXPECT_EQ(RenderSettings::environmentUpdates(), 2);

  // Without an end material, Apply leaves the target at the -1 marker and asks for no new
  // lighting. Two calls log a single error, so a broken entry doesn't fill the log when it's
  // applied again and again.
  sky.end = nullptr;
  sky.skyboxTarget->SetFloat("_Exposure", -1.0f);
  sky.Apply(0.0f);
  sky.Apply(0.0f);
  EXPECT_EQ(sky.skyboxTarget->GetFloat("_Exposure"), -1.0f);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(RenderSettings::environmentUpdates(), 2);
}

TEST_F(ParameterAnimatorTest, EntriesWithoutAKindOrWithAStrangeTypeDoNothingAndTheRestApply) {
  // This config is filled in, so only the changed type can stop it. If it were applied at 1.0, the
  // ambient intensity would go from 7 to 4.
  AnimateableParameter_EnvironmentIntensity ambient;
  ambient.end = 4.0f;
  Entry strange = Make(Type::EnvironmentIntensity, &Entry::envIntensityConfig, ambient);
  strange.type = static_cast<Type>(13);
  Entry negative = strange;
  negative.type = static_cast<Type>(-1);
  // The reverse case: a known type whose config was never filled in.
  Entry unset;
  unset.type = Type::FogColor;
  EXPECT_EQ(strange.GetConfig(strange.type), nullptr);
  EXPECT_EQ(unset.GetConfig(Type::FogColor), nullptr);

  ParameterAnimator& animator = Animator();
  AnimateableParameter_FogColor fog;
  fog.end = Color(1, 0, 0, 1);
  // The working entry comes last, so red fog shows that the update got past all four unusable
  // ones, the empty list slot included.
  animator.parameters = {strange, negative, unset, std::nullopt,
                         Make(Type::FogColor, &Entry::fogColorConfig, fog)};
  RenderSettings::SetAmbientIntensity(7.0f);
  animator.UpdateControlValue(1.0f);
  EXPECT_EQ(RenderSettings::ambientIntensity(), 7.0f);
  EXPECT_EQ(RenderSettings::fogColor(), Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace Roadmoor::testing
