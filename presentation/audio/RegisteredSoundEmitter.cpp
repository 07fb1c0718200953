/*
 * Ties the playing of an emitter to the enabled state of its component. Awake settles which
 * emitter is used; enabling and disabling then each run the base class's part first and ask
 * AutoPlays whether to start or stop the event.
 */
#include "presentation/audio/RegisteredSoundEmitter.h"

#include "framework/logging/Dbg.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"

namespace Roadmoor {

void RegisteredSoundEmitter::Awake() {
  RegisteredAssetBase::Awake();
  // The node is searched only when the editor left the reference empty.
  if (!_soundEventEmitter) _soundEventEmitter = node().GetComponent<engine::audio::SoundEventEmitter>();
  if (!_soundEventEmitter) Tarnwick::Dbg::LogError("[Sound] No Audio sound emitter attached!", this);
}

bool RegisteredSoundEmitter::AutoPlays() const {
  // Worked out anew on each call, so the flag and the path as they stand at disable time decide
  // whether the event is stopped.
  return _autoPlayWhileEnabled && _soundEventEmitter && !_soundEventEmitter->eventPath.empty();
}

void RegisteredSoundEmitter::OnEnable() {
  RegisteredAssetBase::OnEnable();
  // The emitter gets its own path back, so TriggerEvent finds it equal and assigns nothing.
  if (AutoPlays()) SoundEventEmitterExtensions::PlayEvent(SoundEmitter(), SoundEmitter()->eventPath);
}

void RegisteredSoundEmitter::OnDisable() {
  RegisteredAssetBase::OnDisable();
  if (AutoPlays()) SoundEventEmitterExtensions::StopEvent(SoundEmitter());
}

void RegisteredSoundEmitter::Describe(engine::TypeBuilder<RegisteredSoundEmitter>& t) {
  t.Field<RegisterScope>("registrationLifetime", &RegisteredSoundEmitter::registrationLifetime,
                         RegisterScope::CREATION_DESTROY)
      .Field<bool>("setInactiveAfterRegistration", &RegisteredSoundEmitter::setInactiveAfterRegistration,
                   false)
      .Field("_soundEventEmitter", &RegisteredSoundEmitter::_soundEventEmitter)
      .Field("_autoPlayWhileEnabled", &RegisteredSoundEmitter::_autoPlayWhileEnabled, false);
}

}  // namespace Roadmoor
