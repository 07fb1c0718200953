#include "interaction/RegisteredParticleEmitter.h"

namespace Roadmoor {

void RegisteredParticleEmitter::Awake() {
  RegisteredAssetBase::Awake();
  particleSys = node().GetComponent<engine::ParticleSystem>();
}

// A node without a particle system is scene data gone wrong; every call then does nothing.
void RegisteredParticleEmitter::SetEmittingState(bool targetState) {
  if (!particleSys) return;
  if (targetState) {
    particleSys->Play();
  } else {
    particleSys->Stop();
  }
}

void RegisteredParticleEmitter::Toggle() {
  if (particleSys) SetEmittingState(!particleSys->isEmitting());
}

void RegisteredParticleEmitter::OnPause() {
  if (particleSys) particleSys->Pause();
}

void RegisteredParticleEmitter::OnResume() {
  if (particleSys) particleSys->Play();
}

}  // namespace Roadmoor
