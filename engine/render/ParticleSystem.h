#pragma once
// ParticleSystem: emits particles at a rate while it plays, each living startLifetime
// seconds. It simulates with the scaled frame time in this component's Update (frame step
// 4): while playing, its time runs and it emits until `duration` unless it loops; particles
// age until a pause. Stop ends emission (the particles alive live out their lifetime, or
// are cleared with StopEmittingAndClear); a system whose emission ended stops playing when
// its last particle dies. Play, Stop and Pause apply to the child systems on active nodes
// below as well unless told otherwise.
// Particles have a position (in the system's space), a velocity they move by while the
// system plays, a size per axis and a remaining lifetime (infinity lives for ever); new
// ones are born at the system's origin moving along its forward axis at startSpeed.
// SetParticles replaces them all in one call. A ParticleSystemRenderer on the same node
// draws them. With velocity over lifetime enabled, particles move by their velocity plus the
// module's constant (x, y, z), times its speed modifier; born sizes are startSize times
// startSizeMultiplier.
// What this stand-in cannot do: shapes, the modules not listed here, collisions, sub-emitters.
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemSimulationSpace { Local, World, Custom };

// The velocity-over-lifetime module, as constants.
struct ParticleVelocityOverLifetime {
  bool enabled = false;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float speedModifier = 1.0f;
};

struct Particle {
  Vector3 position{0.0f};
  Vector3 velocity{0.0f};
  Vector3 startSize3D{1.0f};
  float startLifetime = 0.0f;
  float remainingLifetime = 0.0f;
};

class ParticleSystem : public Component {
 public:
  float duration = 5.0f;
  bool loop = true;
  float startLifetime = 5.0f;
  float rateOverTime = 10.0f;  // particles per second
  int maxParticles = 1000;
  bool playOnAwake = true;
  // Main settings of the particles born from now on.
  float startSpeed = 5.0f;
  bool startSize3D = false;  // size per axis from startSize, else startSize.x on every axis
  Vector3 startSize{1.0f};
  float startSizeMultiplier = 1.0f;
  ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  // Emission: off, no particle is born, whatever the rate.
  bool emissionEnabled = true;
  ParticleVelocityOverLifetime velocityOverLifetime;

  // Continues a paused system; one that is not emitting starts emitting from time 0.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);

  [[nodiscard]] bool isPlaying() const { return state_ == State::Playing; }
  [[nodiscard]] bool isPaused() const { return state_ == State::Paused; }
  [[nodiscard]] bool isStopped() const { return state_ == State::Stopped; }
  // Playing and still inside its emission time.
  [[nodiscard]] bool isEmitting() const { return isPlaying() && emitting_; }
  [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }
  [[nodiscard]] float time() const { return time_; }

  // The first min(size, maxParticles) of the given particles replace those alive.
  void SetParticles(std::span<const Particle> particles);
  void SetParticles(const Particle* particles, int size) {
    SetParticles(std::span<const Particle>(particles, size > 0 ? static_cast<std::size_t>(size) : 0));
  }
  // The same, taking the list over instead of copying it.
  void SetParticles(std::vector<Particle>&& particles);
  [[nodiscard]] std::span<const Particle> particles() const { return particles_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Paused };
  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& f);

  State state_ = State::Stopped;
  bool emitting_ = false;
  float time_ = 0.0f;
  float emitCredit_ = 0.0f;
  std::vector<Particle> particles_;
};

}  // namespace engine
