#pragma once
// ParticleSystem: emits particles at a rate while it plays, each living startLifetime
// seconds. It simulates with the scaled frame time in this component's Update (frame step
// 4): while playing, its time runs and it emits until `duration` unless it loops; particles
// age until a pause. Stop ends emission (the particles alive live out their lifetime, or
// are cleared with StopEmittingAndClear); a system whose emission ended stops playing when
// its last particle dies. Play, Stop and Pause apply to the child systems on active nodes
// below as well unless told otherwise.
// What this stand-in cannot do: particle positions, shapes, modules and rendering.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Component {
 public:
  float duration = 5.0f;
  bool loop = true;
  float startLifetime = 5.0f;
  float rateOverTime = 10.0f;  // particles per second
  int maxParticles = 1000;
  bool playOnAwake = true;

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
  [[nodiscard]] int particleCount() const { return static_cast<int>(ages_.size()); }
  [[nodiscard]] float time() const { return time_; }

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
  std::vector<float> ages_;
};

}  // namespace engine
