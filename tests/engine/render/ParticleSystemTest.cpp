/*
 * Checks the play, pause and stop states of a particle system together with its particle counts,
 * positions and clock. The fixture picks a rate, lifetime and frame time that divide evenly, so
 * each expected count can be found by counting frames. Stopping ends emission first, and the
 * system counts as stopped only once its last particle is gone, unless it is told to clear. The
 * last test bypasses emission and hands particles over directly.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/ParticleSystem.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

// 4 particles per second living 1 s, under a 0.25 s frame: one particle per frame.
class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystem& Make(const std::string& name, Node* parent = nullptr) {
    Node& node = world.CreateNode(name, parent);
    // The node is inactive while the component is set up, so playOnAwake is already false when
    // activation wakes it.
    node.SetActive(false);
    auto& system = node.AddComponent<ParticleSystem>();
    system.rateOverTime = 4.0f;
    system.startLifetime = 1.0f;
    system.playOnAwake = false;
    node.SetActive(true);
    return system;
  }

  testing::HeadlessWorld world{{.headlessStep = 0.25}};
};

TEST_F(ParticleSystemTest, PlayingEmitsAtItsRateAndParticlesDieAtTheirLifetime) {
  ParticleSystem& smoke = Make("Smoke");
  EXPECT_TRUE(smoke.isStopped());
  smoke.Play();
  world.Step(2);
  EXPECT_EQ(smoke.particleCount(), 2);
  // Eight frames have now passed: 8 particles were born and the first 4 have lived out their
  // second.
  world.Step(6);
  EXPECT_EQ(smoke.particleCount(), 4);  // steady: one born, one dies per frame
  EXPECT_TRUE(smoke.isEmitting());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndTheSystemStopsWhenItsLastParticleDies) {
  ParticleSystem& smoke = Make("Smoke");
  smoke.Play();
  world.Step(4);
  smoke.Stop();
  EXPECT_FALSE(smoke.isEmitting());
  EXPECT_TRUE(smoke.isPlaying());
  // The youngest particle was born in the frame before Stop() and needs all 4 frames to die, so
  // the system stays playing until then.
  world.Step(4);
  EXPECT_EQ(smoke.particleCount(), 0);
  EXPECT_TRUE(smoke.isStopped());

  smoke.Play();
  world.Step();
  // Clearing removes the live particle at once, so no further steps are needed to reach the
  // stopped state.
  smoke.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(smoke.isStopped());
}

TEST_F(ParticleSystemTest, PauseFreezesParticlesAndPlayContinuesOrRestartsEmission) {
  ParticleSystem& smoke = Make("Smoke");
  smoke.Play();
  world.Step(2);
  smoke.Pause();
  // These 2 s would outlast both particles and move the clock if the pause did not hold them.
  world.Step(8);
  EXPECT_TRUE(smoke.isPaused());
  EXPECT_FALSE(smoke.isEmitting());
  EXPECT_EQ(smoke.particleCount(), 2);
  EXPECT_FLOAT_EQ(smoke.time(), 0.5f);
  smoke.Play();
  EXPECT_TRUE(smoke.isEmitting());
  EXPECT_FLOAT_EQ(smoke.time(), 0.5f);

  // After a Stop(), pausing and playing starts over from time 0, unlike the plain pause above,
  // which resumes at 0.5.
  smoke.Stop();
  smoke.Pause();
  smoke.Play();
  EXPECT_TRUE(smoke.isEmitting());
  EXPECT_FLOAT_EQ(smoke.time(), 0.0f);
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEmitsForItsDurationOnly) {
  ParticleSystem& burst = Make("Burst");
  burst.loop = false;
  // Half a second is two frames of emission; four more let the last particle live out its second.
  burst.duration = 0.5f;
  burst.Play();
  world.Step(2);
  EXPECT_FALSE(burst.isEmitting());
  world.Step(4);
  EXPECT_TRUE(burst.isStopped());
}

TEST_F(ParticleSystemTest, PlayStopAndPauseReachChildSystemsUnlessTold) {
  ParticleSystem& fire = Make("Fire");
  ParticleSystem& sparks = Make("Sparks", &fire.node());
  fire.Play();
  EXPECT_TRUE(sparks.isPlaying());
  // Passing false limits the call to this system, whereas the calls without an argument also reach
  // the child.
  fire.Pause(false);
  EXPECT_TRUE(sparks.isPlaying());
  fire.Stop();
  EXPECT_FALSE(sparks.isEmitting());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(ParticleSystemTest, SetParticlesReplacesThemUpToTheMaximumAndTheyMoveOnlyWhilePlaying) {
  ParticleSystem& grass = Make("Grass");
  grass.maxParticles = 2;
  grass.emissionEnabled = false;
  // Infinity minus a time step is still infinity, so such a particle never ages and its remaining
  // lifetime can be compared exactly.
  const float forever = std::numeric_limits<float>::infinity();
  const Particle still{.position = {1, 2, 3}, .remainingLifetime = forever};
  const Particle drifting{.position = {0, 0, 0}, .velocity = {4, 0, 0}, .remainingLifetime = 0.6f};
  const Particle extra{.position = {9, 9, 9}, .remainingLifetime = forever};
  const Particle three[] = {still, drifting, extra};
  // The first two are kept in order and the third is dropped, so the indices below are known.
  grass.SetParticles(three, 3);
  ASSERT_EQ(grass.particleCount(), 2);

  grass.Play();
  world.Step();  // 0.25 s, and no particle is born with emission off
  ASSERT_EQ(grass.particleCount(), 2);
  EXPECT_EQ(grass.particles()[0].position, Vector3(1, 2, 3));
  // Velocity 4 for 0.25 s moves it by 1.
  EXPECT_EQ(grass.particles()[1].position, Vector3(1, 0, 0));
  grass.Pause();
  world.Step(8);
  EXPECT_EQ(grass.particles()[1].position, Vector3(1, 0, 0));
  grass.Play();
  // Its 0.6 s fell to 0.35 in the first frame and the pause took nothing, so it runs out during
  // the second of these two.
  world.Step(2);  // the drifting one lives 0.6 s
  ASSERT_EQ(grass.particleCount(), 1);
  EXPECT_EQ(grass.particles()[0].remainingLifetime, forever);

  grass.SetParticles(std::vector<Particle>(5, still));  // taken over, cut to the maximum
  EXPECT_EQ(grass.particleCount(), 2);
  // A negative count with no array empties the system.
  grass.SetParticles(nullptr, -1);
  EXPECT_EQ(grass.particleCount(), 0);
}

}  // namespace
}  // namespace engine
