#pragma once
// FireFlySystem: a swarm of fireflies. Its particles are pulled towards a few target points,
// each moved along its own spline by a follower and spun about its forward axis. The particles
// are split into as many blocks as there are targets, in index order (the remainder goes to the
// last target); each particle keeps a random offset around its target, turned with it.
// The puzzle steps it each frame (UpdateSystem) while it runs:
//   1. spread    every `spread` seconds the first target not yet moving starts
//   2. spin      each target turns by rotSpeed degrees a second
//   3. arrival   "Fireflies.Arrived" once every target has reached its spline's end
//   4. particles with dynamic speed, the targets move faster the better the player looks at the
//                swarm (or the further it is ahead of the car); each particle then closes
//                clamp01(frame time) of its way to its goal, and the swarm's centre is kept
// Fewer live particles than targets (or no target) leave the particles untouched, with one
// error a frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
class Node;
namespace splines {
class SplineFollower;
}
}  // namespace engine

namespace Roadmoor {

class FireFlySystem : public engine::Component {
 public:
  static constexpr const char* ARRIVED_EVENT = "Fireflies.Arrived";

  struct Target {
    engine::Ref<engine::splines::SplineFollower> controller;
    engine::Ref<engine::Node> target;  // moved by the follower
    float rotSpeed = 0.0f;             // degrees a second about the target's forward axis
  };

  // Set in the editor.
  engine::Ref<engine::ParticleSystem> psys;
  float targetSpeed = 6.0f;
  std::vector<Target> targetList;
  float neededLookAtPrecision = 0.8f;
  int maxNumParticles = 250;
  float radius = 1.0f;
  engine::Ref<engine::Node> averagePositionTransform;  // optional
  float spread = 0.0f;

  float spreadTimer = 0.0f;
  bool isRunning = false;
  engine::Vector3 averagePosition{0.0f};
  bool allTargetsArrivedAtEnd = false;

  void StartSystem();
  // Deactivates the swarm's node.
  void StopSystem();
  // Takes the other swarm's particles under this node, stops the other and starts this one.
  void TakeOver(FireFlySystem& other);
  void UpdateSystem(bool dynamicSpeed, float dotCar);
  [[nodiscard]] engine::Vector3 GetPosition() const { return averagePosition; }

  // The share of the target speed for a view alignment `look` (camera forward against the way
  // to the swarm) and the car's alignment with the swarm.
  [[nodiscard]] float SpeedFactor(float look, float dotCar) const;

 protected:
  void Awake() override;

 private:
  void Spread();
  void Spin();
  void CheckArrival();
  void UpdateParticles(bool dynamicSpeed, float dotCar);

  std::vector<engine::Particle> particles_;
  std::vector<engine::Vector3> offsets_;
};

}  // namespace Roadmoor
