/*
 * Checks camera shake from the bottom up: the noise function, the life of a single shake instance,
 * and the component that applies a list of instances to its node. An instance is driven by
 * UpdateShake(), which advances its fade and returns an offset. The shaker's Shake() advances its
 * instances and moves the node by the result. The tests pass the time step by hand, so the states
 * after each step can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/shake/CameraShaker.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

using State = CameraShakeInstance::State;

TEST(CameraShakeNoise, IsSmoothBoundedAndTheSameForTheSameSeed) {
  float largest = 0.0f;
  for (float x = -4.0f; x < 4.0f; x += 0.01f) {
    const float n = CameraShakeInstance::Noise(x, 7);
    EXPECT_EQ(n, CameraShakeInstance::Noise(x, 7));
    EXPECT_LE(std::fabs(n), 1.0f);
    // Neighbouring samples are 0.01 apart, so this limits the slope to about 5 per unit.
    EXPECT_LT(std::fabs(n - CameraShakeInstance::Noise(x + 0.01f, 7)), 0.05f) << x;
    largest = std::max(largest, std::fabs(n));
  }
  // Without this, a function that returned 0 everywhere would pass the bounds above.
  EXPECT_GT(largest, 0.2f);
  // The noise is 0 at the whole number 3, so the seeds are compared halfway between whole numbers,
  // where they can differ.
  EXPECT_EQ(CameraShakeInstance::Noise(3.0f, 7), 0.0f);
  EXPECT_NE(CameraShakeInstance::Noise(3.5f, 7), CameraShakeInstance::Noise(3.5f, 8));
}

TEST(CameraShakeInstance, AOneShotFadesInThenOutAndASustainedOneHoldsUntilItFadesOut) {
  struct Case {
    bool sustained;
    float fadeIn, fadeOut;
    std::vector<State> states;  // after 0.25 s steps, up to 1 s
  };
  // In the first case the fade-in ends at 0.5 s and the fade-out runs on to 1 s, so the second
  // step already reports FadingOut and the fourth Inactive. In the second, 0.25 s of fade-out is
  // used up by the first step. The sustained shake never leaves its state unasked.
  const Case cases[] = {
      {false, 0.5f, 0.5f, {State::FadingIn, State::FadingOut, State::FadingOut, State::Inactive}},
      {false, 0.0f, 0.25f, {State::Inactive, State::Inactive, State::Inactive, State::Inactive}},
      {true, 0.5f, 0.0f, {State::FadingIn, State::Sustained, State::Sustained, State::Sustained}},
  };
  for (const Case& c : cases) {
    // The constructor without a fade-out time makes the sustained shake, so fadeOut is unused in
    // that case.
    CameraShakeInstance shake = c.sustained ? CameraShakeInstance(2, 1, c.fadeIn, 3)
                                            : CameraShakeInstance(2, 1, c.fadeIn, c.fadeOut, 3);
    std::vector<State> states;
    float largest = 0.0f;
    for (int i = 0; i < 4; ++i) {
      const Vector3 offset = shake.UpdateShake(0.25f);
      largest = std::max({largest, std::fabs(offset.x), std::fabs(offset.y), std::fabs(offset.z)});
      states.push_back(shake.CurrentState());
    }
    EXPECT_EQ(states, c.states) << c.fadeIn;
    EXPECT_LE(largest, 2.0f);
  }
  CameraShakeInstance held(2, 1, 0, 3);
  held.StartFadeOut(0.5f);
  held.UpdateShake(0.25f);
  EXPECT_EQ(held.CurrentState(), State::FadingOut);
  held.UpdateShake(0.25f);
  EXPECT_EQ(held.CurrentState(), State::Inactive);
  EXPECT_EQ(held.UpdateShake(0.25f), Vector3(0));
}

TEST(CameraShaker, MovesItsNodeByItsShakesWithoutUndoingOtherMovesAndIsKnownByName) {
  testing::HeadlessWorld world;
  Node& node = world.CreateNode("Dash");
  auto& shaker = node.AddComponent<CameraShaker>();
  EXPECT_EQ(CameraShaker::GetInstance("Dash"), &shaker);
  EXPECT_EQ(CameraShaker::GetInstance("Other"), nullptr);

  CameraShakeInstance& shake = shaker.StartShake(1.0f, 5.0f, 0.0f);
  shake.PositionInfluence = Vector3(1, 0, 0);
  shake.RotationInfluence = Vector3(0, 0, 10);
  shaker.Shake(0.1f);
  const Vector3 first = shaker.PositionOffset();
  EXPECT_NE(first.x, 0.0f);
  EXPECT_EQ(node.localPosition(), first);
  EXPECT_NE(shaker.RotationOffset().z, 0.0f);
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1 instead of the components.
  EXPECT_NEAR(std::fabs(glm::dot(node.localRotation(), QuaternionEuler(shaker.RotationOffset()))), 1.0f,
              1e-5f);
  node.SetLocalPosition(node.localPosition() + Vector3(0, 5, 0));  // moved by someone else
  shaker.ShakeInstances().clear();
  shaker.Shake(0.1f);
  // The shaker takes back only the offset it added before: first + (0, 5, 0) - first leaves the
  // other move intact.
  EXPECT_EQ(node.localPosition(), Vector3(0, 5, 0));
  EXPECT_NEAR(std::fabs(glm::dot(node.localRotation(), QuaternionIdentity())), 1.0f, 1e-5f);

  shaker.ShakeOnce(1, 1, 0, 0.1f);
  shaker.StartShake(1, 1, 0).DeleteOnInactive = false;
  // Both shakes fade out in 0.1 s and the 0.2 s step outlasts that, so DeleteOnInactive alone
  // decides which one stays in the list.
  for (const auto& s : shaker.ShakeInstances()) s->StartFadeOut(0.1f);
  shaker.Shake(0.2f);
  EXPECT_EQ(shaker.ShakeInstances().size(), 1u);  // the one kept when inactive

  Object::Destroy(&node);
  world.Step();
  EXPECT_EQ(CameraShaker::GetInstance("Dash"), nullptr);
}

}  // namespace
}  // namespace engine
