#pragma once
// RegisteredParticleEmitter: a particle system the narrative starts and stops by name.
// Pausable: a pause pauses the system and a resume plays it, which also starts a system that
// had been stopped before the pause.
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "framework/updates/IPausable.h"
#include "interaction/RegisteredAssetBase.h"

namespace Roadmoor {

class RegisteredParticleEmitter : public RegisteredAssetBase<RegisteredParticleEmitter>, public IPausable {
 public:
  engine::Ref<engine::ParticleSystem> particleSys;  // the system on its node, taken at creation

  // Plays (true) or stops (false) the particle system.
  void SetEmittingState(bool targetState);
  void Toggle();

  void OnPause() override;
  void OnResume() override;

 protected:
  void Awake() override;
};

}  // namespace Roadmoor
