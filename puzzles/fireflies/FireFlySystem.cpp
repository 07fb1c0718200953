/*
 * Moves a particle swarm along with a set of spline-driven targets. Awake prepares the particle
 * buffer and one fixed random offset per particle, and StartSystem must run before UpdateSystem
 * does anything. Each step first starts and turns targets and checks for arrival, then pulls the
 * particles towards the poses the targets now have. averagePosition is the result the puzzle
 * reads, and also the point the next step's look test aims at.
 */
#include "puzzles/fireflies/FireFlySystem.h"

#include <algorithm>
#include <span>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/splines/SplineFollower.h"
#include "flow/GameManager.h"
#include "framework/logging/Dbg.h"
#include "presentation/cameras/CameraManager.h"
#include "puzzles/PuzzleOutlets.h"

namespace Roadmoor {

void FireFlySystem::Awake() {
  // Sizes both buffers for good; a negative maximum counts as 0.
  const auto count = static_cast<std::size_t>(std::max(maxNumParticles, 0));
  particles_.assign(count, engine::Particle{});
  offsets_.resize(count);
  engine::Random& random = engine::Random::Shared();
  for (engine::Vector3& offset : offsets_) {
    const float r = random.Range(0.0f, 1.0f);
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(-1.0f, 1.0f);
    const float z = random.Range(-1.0f, 1.0f);
    // A unit direction scaled by r, so each offset is at most 1 long and radius later becomes the
    // greatest distance from the target. As r is spread evenly over length rather than volume, the
    // swarm is denser near its middle.
    offset = r * engine::Normalize({x, y, z});
  }
  if (!psys) engine::Log::Error("[FireFlySystem] (" + node().name() + ") has no particle system: no swarm is shown", this);
  // A target the swarm cannot move is left out, so the others share the particles.
  std::erase_if(targetList, [this](const Target& target) {
    if (target.controller && target.target) return false;
    engine::Log::Error("[FireFlySystem] (" + node().name() + ") a target without " +
                           (target.controller ? "a transform" : "a spline follower") + " is left out",
                       this);
    return true;
  });
  // Spread picks targets by their not playing, so all must begin paused. The incomplete ones were
  // erased above, which is why the follower is used here without a test.
  for (const Target& target : targetList) target.controller->Pause();
}

void FireFlySystem::StartSystem() {
  node().SetActive(true);
  isRunning = true;
  if (engine::ParticleSystem* particles = psys.Get(); particles && !particles->isPlaying()) particles->Play();
}

void FireFlySystem::StopSystem() { node().SetActive(false); }

void FireFlySystem::TakeOver(FireFlySystem& other) {
  if (engine::ParticleSystem* particles = other.psys.Get()) {
    // Moved out before other.StopSystem() deactivates the node the particles may sit under. psys
    // is also set before StartSystem, which then plays the particles taken over.
    particles->node().SetParent(&node());
    psys = particles;
  }
  other.StopSystem();
  StartSystem();
}

void FireFlySystem::UpdateSystem(bool dynamicSpeed, float dotCar) {
  if (!isRunning) return;
  Spread();
  Spin();
  CheckArrival();
  UpdateParticles(dynamicSpeed, dotCar);
}

// The timer begins at 0, so the first step starts a target at once. With spread 0.5 and frames of
// 0.2 s it then runs 0.3, 0.1, -0.1, and the step after that starts the next one. A spread of 0
// starts one target a frame.
void FireFlySystem::Spread() {
  if (spreadTimer > 0.0f) {
    spreadTimer -= engine::Time::deltaTime();
    return;
  }
  spreadTimer = spread;
  for (const Target& target : targetList)
    if (engine::splines::SplineFollower* follower = target.controller.Get(); follower && !follower->IsPlaying()) {
      follower->Play();
      return;
    }
}

void FireFlySystem::Spin() {
  const float dt = engine::Time::deltaTime();
  // Multiplying on the right turns the target about its own axis, not the world's. At 90 degrees a
  // second, a frame of 0.02 s adds 1.8 degrees.
  for (const Target& target : targetList)
    if (engine::Node* point = target.target.Get())
      point->SetRotation(point->rotation() *
                         glm::angleAxis(glm::radians(dt * target.rotSpeed), engine::Vector3(0.0f, 0.0f, 1.0f)));
}

// Sends the event once, guarded by allTargetsArrivedAtEnd. An empty target list counts as arrived
// at the first step, while a follower that is gone counts as not arrived.
void FireFlySystem::CheckArrival() {
  if (allTargetsArrivedAtEnd) return;
  const bool arrived = std::all_of(targetList.begin(), targetList.end(), [](const Target& target) {
    const engine::splines::SplineFollower* follower = target.controller.Get();
    return follower && follower->RelativePosition() >= 1.0f;
  });
  if (!arrived) return;
  allTargetsArrivedAtEnd = true;
  PuzzleOutlets::SendPuzzleEvent(ARRIVED_EVENT);
}

float FireFlySystem::SpeedFactor(float look, float dotCar) const {
  // A precision of 1 or more leaves no range in which looking counts.
  const float range = 1.0f - neededLookAtPrecision;
  const float g = range > 0.0f ? (engine::Clamp(look, neededLookAtPrecision, 1.0f) - neededLookAtPrecision) / range : 0.0f;
  // The larger of the two shares wins, and squaring keeps the gain small just past the threshold.
  // With precision 0.8 and look 0.9, g is 0.5 and its square 0.25; a dotCar of -0.6 gives 0.6, so
  // the result is 0.6, or a speed of 3.6 at targetSpeed 6.
  return std::max(engine::Clamp01(-dotCar), g * g);
}

void FireFlySystem::UpdateParticles(bool dynamicSpeed, float dotCar) {
  if (dynamicSpeed) {
    const CameraManager* cameras = GameManager::IsInstantiated() ? GameManager::Instance()->CameraManager() : nullptr;
    float look = -1.0f;  // without a camera nobody looks
    if (const engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr)
      look = glm::dot(camera->node().forward(), engine::Normalize(averagePosition - camera->node().position()));
    const float speed = SpeedFactor(look, dotCar) * targetSpeed;
    for (const Target& target : targetList)
      if (engine::splines::SplineFollower* follower = target.controller.Get()) follower->SetSpeed(speed);
  }

  engine::ParticleSystem* particles = psys.Get();
  if (!particles) return;
  const std::span<const engine::Particle> live = particles->particles();
  const int n = std::min(static_cast<int>(live.size()), static_cast<int>(particles_.size()));
  // Live particles are copied whole, so apart from position they go back as they came. The count n
  // is capped by the buffer that Awake sized.
  std::copy_n(live.begin(), n, particles_.begin());
  averagePosition = engine::Vector3(0.0f);

  const int targets = static_cast<int>(targetList.size());
  // With 250 particles and 3 targets a block is 83: the first two targets take 0-82 and 83-165,
  // and the last takes 166-249, one more.
  const int block = targets > 0 ? n / targets : 0;
  // With no live particles block is 0 as well, but there is nothing to place, so no error is
  // logged.
  if (n > 0 && block == 0) {
    Tarnwick::Dbg::LogError("Divisor is 0, avoided DivideByZeroException.", this);
    return;
  }
  // Block k is particles k × block up to the next block, the last one up to n: the same as
  // target index clamp(i / block, 0, targets - 1), with each target's pose read once.
  const float step = engine::Clamp01(engine::Time::deltaTime());
  for (int k = 0; k < targets; ++k) {
    const int first = k * block;
    const int end = k == targets - 1 ? n : first + block;
    // A target destroyed since creation leaves its particles where they are.
    const engine::Node* point = targetList[static_cast<std::size_t>(k)].target.Get();
    const engine::Vector3 centre = point ? point->position() : engine::Vector3(0.0f);
    const engine::Quaternion turn = point ? point->rotation() : engine::QuaternionIdentity();
    for (int i = first; i < end; ++i) {
      engine::Vector3& position = particles_[static_cast<std::size_t>(i)].position;
      // Closes a share of the remaining way: at a frame time of 0.02 s a particle 5 units from its
      // goal moves 0.1. The clamp to 1 keeps a long frame from carrying it past the goal.
      if (point) position += step * (centre + turn * (offsets_[static_cast<std::size_t>(i)] * radius) - position);
      averagePosition += position;
    }
  }
  if (n > 0) averagePosition /= static_cast<float>(n);
  if (engine::Node* centre = averagePositionTransform.Get()) centre->SetPosition(averagePosition);
  // Only here do the new positions reach the particle system; until then the changes are in the
  // buffer alone.
  particles->SetParticles(particles_.data(), n);
}

}  // namespace Roadmoor
