// Weather and animated parameters.
// (a) One frame of 200 rains with 4 drums each, 50 tornadoes and 50 storms (their animators
// in "Idle", counting down), against a floor that makes the same drum rotations, look-ats,
// target mappings and glides and countdowns on glm values in a std::vector. Both report ns
// per component; the frame's figure includes the engine's own frame.
// (b) UpdateControlValue on an animator with one entry of each of the thirteen kinds,
// against the same writes made directly on the stand-ins; both report ns per entry.
// Heap allocations per iteration are counted for all four.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/updates/Hubs.h"
#include "ride/effects/LighningStorm.h"
#include "ride/effects/Rain.h"
#include "ride/effects/TornadoController.h"
#include "ride/parameters/ParameterAnimationRelay.h"
#include "ride/parameters/ParameterAnimator.h"

namespace {

using engine::Color;
using engine::Node;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

constexpr int RAINS = 200;
constexpr int DRUMS = 4;
constexpr int TORNADOES = 50;
constexpr int STORMS = 50;
// 200 + 50 + 50 = 300, the divisor for both weather benchmarks. Drums are not counted, so the cost
// of a rain's four drums is part of that rain's figure.
constexpr int COMPONENTS = RAINS + TORNADOES + STORMS;
// Must equal the number of ParameterType values in use: the animator benchmark casts each index
// from 0 to 12 to a type, and both reports divide by it.
constexpr int KINDS = 13;

// The rate is items per second and the invert flag turns it into seconds per item: 1,000
// iterations of 300 items in 3 ms give 1e8 items a second, shown as 10 ns. Call it after the timed
// loop, when the iteration count is final.
void PerItem(benchmark::State& state, const char* name, int items) {
  state.counters[name] = benchmark::Counter(static_cast<double>(state.iterations()) * items,
                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_WeatherFrame(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::testing::HeadlessWorld world;
  world.CreateWith<Roadmoor::UpdateManager>("UpdateManager");
  for (int i = 0; i < RAINS; ++i) {
    Node& node = world.CreateNode("Rain");
    // The node stays inactive while the component is added and its references are filled in, so
    // the rain is complete by the time the node is activated.
    node.SetActive(false);
    Node& rotator = world.CreateNode("Rotator", &node);
    auto& rain = node.AddComponent<Roadmoor::Rain>();
    rain.rainRotator = &rotator;
    for (int d = 0; d < DRUMS; ++d) rain.rainDrums.emplace_back(&world.CreateNode("Drum", &node));
    // Spreads the directions over 0 to 0.995, so the rains do not all share one heading.
    rain.rainDirection = static_cast<float>(i) / RAINS;
    node.SetActive(true);
  }
  for (int i = 0; i < TORNADOES; ++i) {
    auto& tornado = world.CreateWith<Roadmoor::TornadoController>("Tornado");
    tornado.tornadoTransform = &world.CreateNode("Funnel");
    tornado.distanceLimits = {10, 110};
    tornado.sidewaysLimitsNear = {-10, 10};
    tornado.sidewaysLimitsFar = {-50, 50};
    // Distances run from 0 to 0.98. By the floor's mapping of -1..1 onto 0..1 that is t from 0.5
    // to 0.99, a depth of 60 to 109 within the limits of 10 and 110.
    tornado.SetDistance(static_cast<float>(i) / TORNADOES);
  }
  // One controller shared by all the storms' animators. Idle loops, so an animator resting there
  // does not run out during the measurement.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->layers.push_back(
      {.name = "Base", .states = {{.name = "Idle", .loop = true}, {.name = "Lightning"}}});
  for (int i = 0; i < STORMS; ++i) {
    auto& fx = world.CreateWith<engine::Animator>("Lightning");
    fx.SetRuntimeAnimatorController(controller);
    Node& node = world.CreateNode("Storm");
    node.SetActive(false);
    auto& storm = node.AddComponent<Roadmoor::LighningStorm>();
    storm.lightningFX = &fx;
    node.SetActive(true);
    storm.SetStrikesPerSecond(0);  // steady: counting down, never striking
  }
  bench::TimeSteadySteps(state, "allocs/frame", [&] { world.Step(); });
  PerItem(state, "per component", COMPONENTS);
}
BENCHMARK(BM_WeatherFrame);

// Keeps the counts, limits and starting spread of BM_WeatherFrame but holds plain values in
// contiguous vectors, with no nodes or components. Limits changed there have to be changed in the
// step below too, where they are written as literals.
void BM_WeatherFrameFloor(benchmark::State& state) {
  struct PlainRain {
    Vector3 position, spin[DRUMS];
    Quaternion drums[DRUMS], rotator;
    float direction;
  };
  struct PlainTornado {
    Vector3 position;
    float distance;
  };
  std::vector<PlainRain> rains(RAINS);
  for (int i = 0; i < RAINS; ++i) {
    rains[i].direction = static_cast<float>(i) / RAINS;
    for (int d = 0; d < DRUMS; ++d)
      rains[i].spin[d] = {0, 0, 0.5f}, rains[i].drums[d] = engine::QuaternionIdentity();
  }
  std::vector<PlainTornado> tornadoes(TORNADOES);
  // Every tornado starts at the origin and glides towards its target. The steps shrink as it
  // closes in, but the arithmetic per frame stays the same.
  for (int i = 0; i < TORNADOES; ++i) tornadoes[i] = {Vector3(0), static_cast<float>(i) / TORNADOES};
  std::vector<float> countdowns(STORMS, 1.0f);
  const float dt = 1.0f / 72.0f;
  const auto step = [&] {
    for (PlainRain& rain : rains) {
      // Multiplying on the right turns each drum about its own axes. With a spin of 0.5 a second,
      // one step adds 0.5 / 72, about 0.007 degrees.
      for (int d = 0; d < DRUMS; ++d)
        rain.drums[d] = rain.drums[d] * engine::QuaternionEuler(rain.spin[d] * dt);
      // The direction is a fraction of a full turn: 0.25 becomes 90 degrees of yaw and turns (0,
      // 0, 1) into (1, 0, 0). Adding the down vector tilts the look 45 degrees below the horizon,
      // and the sum cannot be zero because its two parts are perpendicular.
      const Vector3 direction = engine::QuaternionEuler({0, rain.direction * 360.0f, 0}) * Vector3(0, 0, 1);
      rain.rotator = engine::LookRotation(direction + Vector3(0, -1, 0));
    }
    for (PlainTornado& tornado : tornadoes) {
      // Maps a distance of -1..1 onto 0..1 and clamps anything outside. A distance of 0 gives t =
      // 0.5, sideways limits of (-30, 30) and a depth of 60.
      const float t = std::clamp((tornado.distance + 1.0f) * 0.5f, 0.0f, 1.0f);
      const Vector2 limits = Vector2(-10, 10) + (Vector2(-50, 50) - Vector2(-10, 10)) * t;
      // Aims at the middle of the sideways limits. Both pairs of limits are symmetric about zero,
      // so x comes out as 0 here.
      const Vector3 target((limits.x + limits.y) * 0.5f, 0.0f, 10.0f + 100.0f * t);
      // Covers the fraction dt of the remaining gap each step, so about 36% of the gap is left
      // after 72 steps. The clamp keeps a step of more than a second from overshooting.
      tornado.position += (target - tornado.position) * std::clamp(dt, 0.0f, 1.0f);
    }
    for (float& countdown : countdowns) countdown -= dt;
    // Nothing else reads these results, so without these calls the compiler could drop the work
    // being timed.
    benchmark::DoNotOptimize(rains.data());
    benchmark::DoNotOptimize(tornadoes.data());
    benchmark::DoNotOptimize(countdowns.data());
  };
  bench::TimeSteadySteps(state, "allocs/frame", step);
  PerItem(state, "per component", COMPONENTS);
}
BENCHMARK(BM_WeatherFrameFloor);

// The stand-ins every kind writes to.
struct Targets {
  // The materials and assets have default initializers, so they exist before the body fills them.
  // The first write to each named property happens here, outside the timed loops.
  explicit Targets(engine::testing::HeadlessWorld& world)
      : light(world.CreateWith<engine::Light>("Lamp")),
        chained(world.CreateWith<Roadmoor::ParameterAnimator>("Chained")),
        relay(world.CreateWith<Roadmoor::ParameterAnimationRelay>("Relay")),
        particles(world.CreateWith<engine::ParticleSystem>("Snow")) {
    // The delegate is bound to this object's address, so a Targets must stay where it was
    // constructed for as long as the relay may fire.
    relay.eventFloat.AddListener(engine::Delegate<void(float)>(this, &Targets::Hear));
    // The start material holds 0 and the end material 1 for every property, so a blend at 0.3
    // gives 0.3. The floor's COLORS and FLOATS lists repeat these seven names and must stay in
    // step with them.
    for (const char* name : {"_SkyTint", "_GroundColor"})
      sky->SetColor(name, Color(0)), skyFrom->SetColor(name, Color(0)), skyTo->SetColor(name, Color(1));
    for (const char* name :
         {"_AtmosphereThickness", "_Exposure", "_SunDisk", "_SunSize", "_SunSizeConvergence"})
      sky->SetFloat(name, 0), skyFrom->SetFloat(name, 0), skyTo->SetFloat(name, 1);
    material->SetFloat("_Glow", 0);
    material->SetColor("_Tint", Color(0));
    probeFrom->SetHarmonics({});
    probeTo->SetHarmonics({});
  }
  void Hear(float v) { heard = v; }

  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> sky = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> skyFrom = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> skyTo = std::make_shared<engine::Material>();
  std::shared_ptr<Roadmoor::SphericalHarmonicsAsset> probeFrom =
      std::make_shared<Roadmoor::SphericalHarmonicsAsset>();
  std::shared_ptr<Roadmoor::SphericalHarmonicsAsset> probeTo =
      std::make_shared<Roadmoor::SphericalHarmonicsAsset>();
  std::shared_ptr<Roadmoor::SphericalHarmonicsAsset> probe =
      std::make_shared<Roadmoor::SphericalHarmonicsAsset>();
  std::shared_ptr<Roadmoor::PerCameraRenderSettings> perCamera =
      std::make_shared<Roadmoor::PerCameraRenderSettings>();
  // These refer to components created in the world given to the constructor, so that world has to
  // outlive this struct. Both benchmarks declare the world first, which destroys it last.
  engine::Light& light;
  Roadmoor::ParameterAnimator& chained;
  Roadmoor::ParameterAnimationRelay& relay;
  engine::ParticleSystem& particles;
  float heard = 0.0f;
};

void BM_ParameterAnimatorApply(benchmark::State& state) {
  using namespace Roadmoor;
  using Entry = ParameterAnimator::AnimateableParameter;
  using Type = Entry::ParameterType;
  engine::Log::SetStderrEnabled(false);
  engine::testing::HeadlessWorld world;
  Targets targets(world);
  Entry all[KINDS];
  // The index doubles as the kind. Each block below must fill the config that belongs to its
  // index, so reordering the enumeration means renumbering them.
  for (int i = 0; i < KINDS; ++i) all[i].type = static_cast<Type>(i);
  all[0].materialConfig.emplace().material = targets.material;
  all[0].materialConfig->materialParameter = "_Glow";
  all[1].lightIntensityConfig.emplace().light = &targets.light;
  // Makes the entry switch the light as well as set its intensity; the floor's matching write is
  // SetEnabled(value > 0).
  all[1].lightIntensityConfig->onOffByIntensity = true;
  all[2].paramAnimatorConfig.emplace().animator = &targets.chained;
  all[3].psysDirConfig.emplace().particleSystem = &targets.particles;
  all[4].psysSpeedConfig.emplace().particleSystem = &targets.particles;
  all[5].fogColorConfig.emplace();
  auto& sky = all[6].skyboxConfig.emplace();
  sky.skyboxTarget = targets.sky;
  sky.start = targets.skyFrom;
  sky.end = targets.skyTo;
  sky.updateGI = true;
  all[7].envIntensityConfig.emplace();
  all[8].relayConfig.emplace().relay = &targets.relay;
  all[9].materialColorConfig.emplace().material = targets.material;
  all[9].materialColorConfig->materialParameter = "_Tint";
  all[10].psysRateConfig.emplace().particleSystem = &targets.particles;
  auto& harmonics = all[11].harmonicsConfig.emplace();
  harmonics.start = targets.probeFrom;
  harmonics.end = targets.probeTo;
  harmonics.asset = targets.probe;
  harmonics.doApply = true;
  all[12].overrideAmbientIntensityConfig.emplace().overrideSettings = targets.perCamera;
  // The cast picks out the configs that derive from the float parameter and skips the others. The
  // two colour entries get their end below, while the skybox and harmonics entries take theirs
  // from assets.
  for (auto& entry : all)
    if (auto* config = dynamic_cast<AnimateableFloatParameter*>(entry.GetConfig(entry.type)))
      config->end = 1.0f;
  all[5].fogColorConfig->end = all[9].materialColorConfig->end = Color(1);

  auto& animator = world.CreateWith<ParameterAnimator>("Animator");
  animator.parameters.assign(std::begin(all), std::end(all));
  float value = 0.0f;
  bench::TimeSteadySteps(state, "allocs/apply", [&] {
    // Climbs in steps of 0.01 until it passes 0.9, then drops back to 0.1. The value therefore
    // differs on every call and stays above 0, so the light is not switched off midway.
    value = value > 0.9f ? 0.1f : value + 0.01f;
    animator.UpdateControlValue(value);
  });
  PerItem(state, "per entry", KINDS);
  // Render settings are global and the entries have written to them, so they are reset before
  // another benchmark runs.
  engine::RenderSettings::Reset();
}
BENCHMARK(BM_ParameterAnimatorApply);

// Uses the same targets and the same sweep of values as BM_ParameterAnimatorApply, so the
// difference between the two is the cost of the animator's own dispatch and mapping.
void BM_ParameterAnimatorApplyFloor(benchmark::State& state) {
  using engine::RenderSettings;
  engine::Log::SetStderrEnabled(false);
  engine::testing::HeadlessWorld world;
  Targets t(world);
  static constexpr const char* COLORS[] = {"_SkyTint", "_GroundColor"};
  static constexpr const char* FLOATS[] = {"_AtmosphereThickness", "_Exposure", "_SunDisk", "_SunSize",
                                           "_SunSizeConvergence"};
  float value = 0.0f;
  bench::TimeSteadySteps(state, "allocs/apply", [&] {
    value = value > 0.9f ? 0.1f : value + 0.01f;
    t.material->SetFloat("_Glow", value);
    t.light.intensity = value;
    t.light.SetEnabled(value > 0.0f);
    t.chained.controlValue = value;
    // The value is a fraction of a turn, so 0.25 points along +x. Direction and speed modifier are
    // two separate kinds that write to the same particle module.
    const Vector3 direction = engine::QuaternionEuler({0, value * 360.0f, 0}) * Vector3(0, 0, 1);
    t.particles.velocityOverLifetime.x = direction.x;
    t.particles.velocityOverLifetime.y = direction.y;
    t.particles.velocityOverLifetime.z = direction.z;
    t.particles.velocityOverLifetime.speedModifier = value;
    RenderSettings::SetFogColor(Color(value));
    for (const char* name : COLORS)
      t.sky->SetColor(name, glm::mix(t.skyFrom->GetColor(name), t.skyTo->GetColor(name), value));
    for (const char* name : FLOATS)
      t.sky->SetFloat(name, glm::mix(t.skyFrom->GetFloat(name), t.skyTo->GetFloat(name), value));
    // Counterpart of the skybox entry's updateGI flag. It runs once, after all seven sky
    // properties are written, not once per property.
    RenderSettings::UpdateEnvironment();
    RenderSettings::SetAmbientIntensity(value);
    t.relay.eventFloat.Invoke(value);
    t.material->SetColor("_Tint", Color(value));
    t.particles.rateOverTime = value;
    // Interpolated once and used twice, for the target asset and for the ambient probe, as the
    // harmonics entry has doApply set.
    const auto sh = Roadmoor::SphericalHarmonicsAsset::Interpolate(t.probeFrom->GetHarmonics(),
                                                                   t.probeTo->GetHarmonics(), value);
    t.probe->SetHarmonics(sh);
    RenderSettings::SetAmbientProbe(sh);
    t.perCamera->ambientIntensity = value;
  });
  // Divides by kinds, not by statements: the seven sky writes and the environment update count
  // together as one entry.
  PerItem(state, "per entry", KINDS);
  engine::RenderSettings::Reset();
}
BENCHMARK(BM_ParameterAnimatorApplyFloor);

}  // namespace
