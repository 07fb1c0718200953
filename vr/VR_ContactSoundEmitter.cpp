/*
 * Looks up the audio source and the collider on its own node at start and plays the source from
 * the collision event until destroyed; without either of them the node makes no sound.
 */
#include "vr/VR_ContactSoundEmitter.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"

namespace Roadmoor {

void VR_ContactSoundEmitter::Start() {
  source_ = GetComponent<engine::audio::AudioSource>();
  collider_ = GetComponent<engine::Collider>();
  if (auto* collider = collider_.Get()) collider->onCollisionEnter.Add({this, &VR_ContactSoundEmitter::OnCollisionEnter});
}

void VR_ContactSoundEmitter::OnDestroy() {
  // The stored reference is checked again because the collider may be gone before this component.
  if (auto* collider = collider_.Get()) collider->onCollisionEnter.Remove({this, &VR_ContactSoundEmitter::OnCollisionEnter});
}

void VR_ContactSoundEmitter::OnCollisionEnter(engine::Collider&) {
  if (auto* source = source_.Get()) source->Play();
}

}  // namespace Roadmoor
