/*
 * Drives the light setups, the fog fields, the stored spherical harmonics and the per-camera
 * override, and reads the outcome back from RenderSettings. Those settings are static and shared
 * by the whole process, so the fixture resets them before and after a test. It also registers the
 * engine and ride types first, because the harmonics tests look up their type info by typeid. The
 * camera tests add a second fixture that gives the scene and the override different values, so
 * that each Enable and Disable shows whose values are in force.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Reflection.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/HeadlessWorld.h"
#include "ride/RideTypes.h"
#include "ride/lighting/LightSetupData.h"
#include "ride/lighting/PerCameraRenderSettings.h"
#include "ride/lighting/SphericalHarmonicsAsset.h"

namespace Roadmoor::testing {
namespace {

using engine::RenderSettings;
using engine::SphericalHarmonicsL2;

// Every coefficient distinct: channel * 100 + basis + offset.
SphericalHarmonicsL2 Numbered(float offset = 0.0f) {
  SphericalHarmonicsL2 sh;
  // With no offset, sh(1, 3) is 103 and sh(2, 8) is 208, so a swapped channel or a shifted index
  // changes the result. The values are small whole numbers that a float holds exactly, which is
  // why the tests can compare whole probes with ==.
  for (int c = 0; c < 3; ++c)
    for (int k = 0; k < 9; ++k) sh(c, k) = static_cast<float>(c * 100 + k) + offset;
  return sh;
}

class LightingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RenderSettings::Reset();
    engine::RegisterEngineTypes();
    RegisterRideTypes();
  }
  void TearDown() override {
    // The hook may hold a lambda that captures a local of the test body, which is gone by now, so
    // it is dropped before Reset touches the settings again.
    RenderSettings::onWrite = nullptr;
    RenderSettings::Reset();
  }

  engine::Light& Sun(const std::string& name) { return world.CreateWith<engine::Light>(name); }

  engine::testing::HeadlessWorld world;
};

TEST_F(LightingTest, ApplyWritesEverySettingInOrder) {
  std::vector<std::string> writes;
  // The name arrives as a view, so it is copied into a string that lasts until the comparison.
  RenderSettings::onWrite = [&](std::string_view name) { writes.emplace_back(name); };
  LightSetup setup;
  setup.lightObject = &Sun("Sun");
  setup.useGradient = true;
  setup.fog.enableFog = true;
  setup.Apply();
  // The order is part of the contract: skybox, intensity and sun are in place before
  // UpdateEnvironment runs. The three ambient colours appear because useGradient is on, and the
  // fog distances and the density are both written, whatever the fog mode uses.
  const std::vector<std::string> expected{"skybox",          "ambientIntensity",      "sun",
                                          "UpdateEnvironment", "defaultReflectionMode", "customReflection",
                                          "reflectionIntensity", "ambientMode",         "ambientSkyColor",
                                          "ambientEquatorColor", "ambientGroundColor",  "fog",
                                          "fogColor",          "fogMode",               "fogStartDistance",
                                          "fogEndDistance",    "fogDensity"};
  EXPECT_EQ(writes, expected);
  EXPECT_EQ(RenderSettings::environmentUpdates(), 1);
  EXPECT_EQ(RenderSettings::ambientMode(), engine::AmbientMode::Trilight);
}

TEST_F(LightingTest, SunsSwitchAndRevertTouchesOnlyTheSun) {
  engine::Light& first = Sun("Morning");
  engine::Light& second = Sun("Evening");
  // Both suns start switched off, so an active one later is the work of Apply.
  first.node().SetActive(false);
  second.node().SetActive(false);

  LightSetup morning;
  morning.lightObject = &first;
  morning.fog = {true, {1, 0, 0, 1}, engine::FogMode::Exponential, 0, 0, 0.25f};
  morning.Apply();
  EXPECT_TRUE(first.node().activeSelf());
  EXPECT_EQ(RenderSettings::sun(), &first);

  LightSetup evening;
  evening.lightObject = &second;
  evening.fog = morning.fog;
  // Nobody reverts morning here: applying evening must itself switch the previous sun off, or two
  // suns would light the scene.
  evening.Apply();
  EXPECT_FALSE(first.node().activeSelf());
  EXPECT_TRUE(second.node().activeSelf());

  LightSetup dark;  // no sun of its own
  dark.Apply();
  EXPECT_FALSE(second.node().activeSelf());
  EXPECT_EQ(RenderSettings::sun(), nullptr);
  EXPECT_EQ(RenderSettings::ambientMode(), engine::AmbientMode::Skybox);

  // Evening carries morning's fog, which is on, so the fog is on when Revert runs and must still
  // be on after it.
  RenderSettings::SetFog(true);
  evening.Apply();
  evening.Revert();
  EXPECT_FALSE(second.node().activeSelf());
  EXPECT_TRUE(RenderSettings::fog()) << "revert leaves everything but the sun";
}

TEST_F(LightingTest, SetupDataAppliesOnlyAnIndexInTheList) {
  // The list holds two setups, so 2 is the first index past its end and -1 the first below its
  // start.
  for (const int index : {-1, 2, 5}) {
    RenderSettings::Reset();
    engine::Node& node = world.CreateNode("Setups");
    // The node is inactive while the component is added, which delays its waking until the list
    // and the index are filled in. SetActive(true) then applies the chosen setup.
    node.SetActive(false);
    auto& data = node.AddComponent<LightSetupData>();
    data.setups.resize(2);
    data.setups[1].envIntensity = 3.0f;
    data.setupAppliedAtCreation = index;
    node.SetActive(true);
    EXPECT_EQ(RenderSettings::environmentUpdates(), 0) << index;
    // The explicit call must make the same range check as the one on waking.
    data.ApplySetup(index);
    EXPECT_EQ(RenderSettings::environmentUpdates(), 0) << index;
  }
  engine::Node& node = world.CreateNode("Setups");
  node.SetActive(false);
  auto& data = node.AddComponent<LightSetupData>();
  data.setups.resize(2);
  data.setups[1].envIntensity = 3.0f;
  // The last valid index. Its intensity of 3 differs from that of setup 0, so the result shows
  // which of the two was applied.
  data.setupAppliedAtCreation = 1;
  node.SetActive(true);
  EXPECT_EQ(RenderSettings::ambientIntensity(), 3.0f);
}

TEST_F(LightingTest, FogFieldVisibility) {
  struct Case {
    bool enabled;
    engine::FogMode mode;
    bool linear, density;
  };
  // Linear fog shows the linear fields and squared exponential fog the density. With fog off both
  // answers are false whatever the mode.
  for (const Case& c : {Case{true, engine::FogMode::Linear, true, false},
                        Case{true, engine::FogMode::ExponentialSquared, false, true},
                        Case{false, engine::FogMode::Linear, false, false},
                        Case{false, engine::FogMode::Exponential, false, false}}) {
    FogSettings fog;
    fog.enableFog = c.enabled;
    fog.fogMode = c.mode;
    EXPECT_EQ(fog._isLinearFog(), c.linear);
    EXPECT_EQ(fog._isDensityFog(), c.density);
  }
}

TEST_F(LightingTest, HarmonicsSurviveWritingAndReading) {
  SphericalHarmonicsAsset stored;
  stored.SetHarmonics(Numbered());
  const engine::TypeInfo* info = engine::TypeRegistry::Find(typeid(SphericalHarmonicsAsset));
  ASSERT_NE(info, nullptr);
  engine::WriteContext writer;
  const engine::Json json = info->WriteFields(&stored, writer);
  // The list is flat, channel after channel: channel c, basis k sits at c * 9 + k. Index 12 is
  // therefore channel 1, basis 3, with the value 103.
  const auto& coefficients = json.at("harmonics").at("coefficients");
  ASSERT_EQ(coefficients.size(), 27u);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(coefficients[9 + k].get<float>(), 100.0f + k) << "green " << k;
  EXPECT_FALSE(json.contains("harmonicsL2"));

  SphericalHarmonicsAsset read;
  engine::ReadContext context{"Config/Probe.json"};
  info->ReadFields(&read, json, context);
  EXPECT_EQ(read.GetHarmonics(), Numbered());
}

TEST_F(LightingTest, ShortCoefficientListReadsMissingAsZero) {
  // The sink has to exist before the read, or the error would go uncounted.
  engine::CaptureSink log;
  SphericalHarmonicsAsset read;
  engine::ReadContext context{"Config/Probe.json"};
  // The three values land in channel 0, basis 0 to 2, so (0, 2) becomes 3. The other 24 read as
  // zero and the list grows to its full 27, with one error for the whole list and not one per
  // missing value.
  engine::TypeRegistry::Find(typeid(SphericalHarmonicsAsset))
      ->ReadFields(&read, engine::Json::parse(R"({"harmonics": {"coefficients": [1, 2, 3]}})"), context);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(read.GetHarmonics()(0, 2), 3.0f);
  EXPECT_EQ(read.GetHarmonics()(2, 8), 0.0f);
  EXPECT_EQ(read.harmonics.coefficients.size(), 27u);
}

TEST_F(LightingTest, InterpolateIsUnclamped) {
  const SphericalHarmonicsL2 a = Numbered();
  const SphericalHarmonicsL2 b = Numbered(10.0f);
  EXPECT_EQ(SphericalHarmonicsAsset::Interpolate(a, b, 0.0f), a);
  EXPECT_EQ(SphericalHarmonicsAsset::Interpolate(a, b, 1.0f), b);
  // Halfway beyond b: basis 3 of channel 1 goes from 103 towards 113, and 103 + 1.5 * 10 = 118,
  // which is Numbered(15). Clamping would stop at 113.
  EXPECT_EQ(SphericalHarmonicsAsset::Interpolate(a, b, 1.5f), Numbered(15.0f));
}

TEST_F(LightingTest, SaveAndRestoreGoThroughTheEngineProbe) {
  RenderSettings::SetAmbientProbe(Numbered(1.0f));
  SphericalHarmonicsAsset asset;
  asset.SaveCurrentLighting();
  EXPECT_EQ(asset.harmonics.ToHarmonics(), Numbered(1.0f));
  // A different probe goes in between, so the restore can succeed only from values the asset kept
  // for itself.
  RenderSettings::SetAmbientProbe(Numbered());
  asset.RestoreCurrentLighting();
  EXPECT_EQ(RenderSettings::ambientProbe(), Numbered(1.0f));
}

// Gives scene and override a distinct sky, probe and intensity: probe offset 0 against 7,
// intensity 2.5 against 0.4. The two materials are told apart by pointer, not by content.
class CameraOverrideTest : public LightingTest {
 protected:
  void SetUp() override {
    // Must come first, since it resets the render settings and would wipe the scene values set
    // below.
    LightingTest::SetUp();
    probe->SetHarmonics(Numbered(7.0f));
    override_.ambientProbe = probe;
    override_.ambientLightSkybox = std::make_shared<engine::Material>();
    override_.ambientIntensity = 0.4f;
    RenderSettings::SetSkybox(sceneSky);
    RenderSettings::SetAmbientProbe(Numbered());
    RenderSettings::SetAmbientIntensity(2.5f);
  }

  std::shared_ptr<SphericalHarmonicsAsset> probe = std::make_shared<SphericalHarmonicsAsset>();
  std::shared_ptr<engine::Material> sceneSky = std::make_shared<engine::Material>();
  PerCameraRenderSettings override_;
};

TEST_F(CameraOverrideTest, OverrideCanOnlySwitchFogOff) {
  struct Case {
    bool sceneFog, enableFog, during;
  };
  // While enabled, fog is on only if both the scene and the override want it: false with true
  // gives false, true with true gives true.
  for (const Case& c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
    RenderSettings::SetFog(c.sceneFog);
    override_.enableFog = c.enableFog;
    override_.Enable();
    EXPECT_EQ(RenderSettings::fog(), c.during);
    EXPECT_EQ(RenderSettings::skybox(), override_.ambientLightSkybox);
    EXPECT_EQ(RenderSettings::ambientProbe(), Numbered(7.0f));
    EXPECT_EQ(RenderSettings::ambientIntensity(), 0.4f);
    // Harmonics can be stored between Enable and Disable, and no longer once the scene's probe is
    // back.
    EXPECT_TRUE(override_.canStoreHarmonics());
    override_.Disable();
    EXPECT_EQ(RenderSettings::fog(), c.sceneFog);
    EXPECT_EQ(RenderSettings::skybox(), sceneSky);
    EXPECT_EQ(RenderSettings::ambientProbe(), Numbered());
    // The scene's 2.5 is set once, in SetUp, so the first pass shows the change to 1 and the later
    // passes already start from 1.
    EXPECT_EQ(RenderSettings::ambientIntensity(), 1.0f) << "restored as 1, not the scene's 2.5";
    EXPECT_FALSE(override_.canStoreHarmonics());
  }
}

TEST_F(CameraOverrideTest, SecondEnableKeepsTheSceneBackup) {
  override_.Enable();
  // If this call took a new backup, it would save the override's own sky and probe, and Disable
  // would leave those in the scene.
  override_.Enable();
  override_.Disable();
  EXPECT_EQ(RenderSettings::skybox(), sceneSky);
  EXPECT_EQ(RenderSettings::ambientProbe(), Numbered());
}

TEST_F(CameraOverrideTest, MissingProbeLeavesTheProbeAndLogsOnce) {
  engine::CaptureSink log;
  override_.ambientProbe = nullptr;
  // Two full rounds, yet one error: the message must not repeat each time the camera is enabled.
  for (int i = 0; i < 2; ++i) {
    override_.Enable();
    EXPECT_EQ(RenderSettings::ambientProbe(), Numbered());
    override_.Disable();
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace Roadmoor::testing
