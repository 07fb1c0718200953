/*
 * Runs the particle simulation. Play, Stop, Pause and Clear make one small change of state to a
 * system and, if asked, to those below it; Update then moves and ages the living particles,
 * removes the dead and emits new ones. state_ decides whether Update does anything, emitting_
 * whether it still adds particles, so a system may be playing with its emission over.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace engine {

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
  f(*this);
  if (!withChildren) return;
  // The search may return this system too, which has had its call already; the check below keeps f
  // from running on it twice.
  for (ParticleSystem* child : node().GetComponentsInChildren<ParticleSystem>())
    if (child != this) f(*child);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
    // A paused system continues; one whose emission had ended starts over.
    if (!s.emitting_) {
      s.time_ = 0.0f;
      s.emitCredit_ = 0.0f;
      s.emitting_ = true;
    }
    s.state_ = State::Playing;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) {
    s.emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s.particles_.clear();
    // Particles still alive keep ageing: the system stays "playing" until they are gone.
    s.state_ = s.particles_.empty() ? State::Stopped : State::Playing;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
    if (s.state_ == State::Playing) s.state_ = State::Paused;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
  if (state_ != State::Playing) return;
  const float dt = Time::deltaTime();
  const ParticleVelocityOverLifetime& v = velocityOverLifetime;
  const Vector3 extra = v.enabled ? Vector3(v.x, v.y, v.z) : Vector3(0.0f);
  const float modifier = v.enabled ? v.speedModifier : 1.0f;
  for (Particle& particle : particles_) {
    particle.remainingLifetime -= dt;
    particle.position += (particle.velocity + extra) * modifier * dt;
  }
  // The dead go before the emission step, so the places they free count as room in the same frame.
  std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });
  if (emitting_) {
    time_ += dt;
    if (emissionEnabled) emitCredit_ += rateOverTime * dt;
    const int room = std::max(0, maxParticles - particleCount());
    // Only whole particles are born: at 10 per second and a frame of 0.25 s the credit reaches
    // 2.5, so two are born.
    const int count = std::min(room, static_cast<int>(std::floor(emitCredit_)));
    // The fraction (0.5 above) is carried to the next frame. Births that found no room are dropped
    // with the whole part, so a full system does not burst when places come free.
    emitCredit_ -= static_cast<float>(std::floor(emitCredit_));
    const Particle born{.velocity = Vector3(0.0f, 0.0f, startSpeed),
                        .startSize3D = (startSize3D ? startSize : Vector3(startSize.x)) * startSizeMultiplier,
                        .startLifetime = startLifetime,
                        .remainingLifetime = startLifetime};
    particles_.insert(particles_.end(), static_cast<std::size_t>(count), born);
    if (!loop && time_ >= duration) emitting_ = false;
    // Keeps the overshoot: with a duration of 5, a time of 5.25 becomes 0.25.
    if (loop && duration > 0.0f) time_ = std::fmod(time_, duration);
  }
  if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
  // A negative maxParticles is raised to 0 before the cast, which would otherwise turn it into a
  // huge size.
  const std::size_t count = std::min(particles.size(), static_cast<std::size_t>(std::max(0, maxParticles)));
  particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(count));
}

void ParticleSystem::SetParticles(std::vector<Particle>&& particles) {
  particles.resize(std::min(particles.size(), static_cast<std::size_t>(std::max(0, maxParticles))));
  particles_ = std::move(particles);
}

}  // namespace engine
