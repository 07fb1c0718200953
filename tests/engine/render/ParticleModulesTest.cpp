/*
 * Checks two particle settings by stepping a world and reading the particles back: the velocity
 * module's effect on movement, and the start size multiplier's effect on newly emitted particles.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

TEST(ParticleModulesTest, VelocityOverLifetimeAddsItsConstantsAndScalesBySpeedOnlyWhenEnabled) {
  testing::HeadlessWorld world;
  const struct {
    bool enabled;
    Vector3 expected;  // per second, for a particle moving (0, 0, 1)
  } cases[] = {{false, {0, 0, 1}}, {true, {2, 0, 2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.enabled);
    auto& system = world.CreateWith<ParticleSystem>("Sparks");
    // With emission off, the particle set by hand stays the only one, so index 0 is sure to be it.
    system.emissionEnabled = false;
    // When enabled, (0, 0, 1) + (1, 0, 0) = (1, 0, 1) is doubled to (2, 0, 2); the modifier scales
    // the sum, not just the added part.
    system.velocityOverLifetime = {.enabled = c.enabled, .x = 1, .y = 0, .z = 0, .speedModifier = 2};
    const Particle particle{.velocity = {0, 0, 1}, .startLifetime = 10, .remainingLifetime = 10};
    system.SetParticles(&particle, 1);
    // These 72 steps make up one second, so the distance covered equals the velocity; the lifetime
    // of 10 outlasts them.
    world.Step(72);
    EXPECT_NEAR(glm::distance(system.particles()[0].position, c.expected), 0.0f, 1e-3f);
  }
}

TEST(ParticleModulesTest, StartSizeMultiplierScalesNewParticles) {
  testing::HeadlessWorld world;
  auto& system = world.CreateWith<ParticleSystem>("Clouds");
  system.startSize = Vector3(2.0f);
  system.startSizeMultiplier = 500.0f;
  system.rateOverTime = 72.0f;
  world.Step(2);
  ASSERT_GT(system.particleCount(), 0);
  EXPECT_EQ(system.particles()[0].startSize3D, Vector3(1000.0f));
}

}  // namespace
}  // namespace engine
