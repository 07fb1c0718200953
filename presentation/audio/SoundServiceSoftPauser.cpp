/*
 * Handles a soft pause with special care for the driver's last speech. OnPause remembers the
 * speech node and its playing position, then plays the snapshot or, with none configured, pauses
 * the speech itself. OnResume undoes whichever was done and puts the speech back at its position.
 */
#include "presentation/audio/SoundServiceSoftPauser.h"

#include "narrative/nodes/DriverSpeechNarrativeNode.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService.h"

namespace Roadmoor {

using engine::audio::SoundEventEmitter;

SoundEventEmitter* SoundServiceSoftPauser::LastDriverSpeechEmitter() const {
  const DriverSpeechNarrativeNode* node = DriverSpeechNarrativeNode::LastEnteredNode;
  // During a pause the node has just been stored, so the test passes; on resume it fails if
  // another speech node was entered meanwhile, and the old speech is not revived.
  return node && node == _lastDriverSpeechNode ? node->Data.SoundEventEmitter.Get() : nullptr;
}

void SoundServiceSoftPauser::OnPause() {
  _lastDriverSpeechNode = DriverSpeechNarrativeNode::LastEnteredNode;
  SoundEventEmitter* emitter = LastDriverSpeechEmitter();
  if (emitter && emitter->IsPlaying()) {
    // -1 stands for no stored position and remains if the query writes nothing.
    _lastDriverSpeechPosition = -1;
    emitter->Instance().GetTimelinePosition(_lastDriverSpeechPosition);
  }
  if (HasSoftPauseSoundEvent()) {
    if (soundService)
      SoundEventEmitterExtensions::PlayEvent(soundService->PauseSnapshot(), _softPauseSnapshotEvent);
  } else if (emitter) {
    emitter->Instance().SetPaused(true);
  }
}

void SoundServiceSoftPauser::OnResume() {
  SoundEventEmitter* emitter = LastDriverSpeechEmitter();
  if (HasSoftPauseSoundEvent()) {
    if (soundService) SoundEventEmitterExtensions::StopEvent(soundService->PauseSnapshot());
    // PlayEvent restarts the speech from its beginning, so the position is put back afterwards:
    // paused at 4200, it restarts at 0 and is then moved to 4200.
    if (emitter && _lastDriverSpeechPosition != -1)
      SoundEventEmitterExtensions::PlayEvent(emitter, emitter->eventPath);
  } else if (emitter) {
    emitter->Instance().SetPaused(false);
  }
  if (_lastDriverSpeechPosition != -1) {
    if (emitter) emitter->Instance().SetTimelinePosition(_lastDriverSpeechPosition);
    // Cleared even when the emitter is gone, so a later resume cannot use an old position.
    _lastDriverSpeechPosition = -1;
  }
}

void SoundServiceSoftPauser::Describe(engine::TypeBuilder<SoundServiceSoftPauser>& t) {
  t.Field("_softPauseSnapshotEvent", &SoundServiceSoftPauser::_softPauseSnapshotEvent,
          "event:/ui/soft_pause");
}

}  // namespace Roadmoor
