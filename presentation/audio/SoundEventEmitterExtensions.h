#pragma once
// SoundEventEmitterExtensions: how the game starts, stops and parameterises an emitter.
// Safe on a null emitter (nothing happens), and never throwing: the middleware's exceptions
// during play, stop and parameter setting are logged as "[Sound] Failed to ... emitter".
//
// TriggerEvent, in order: a non-empty eventName becomes the emitter's event path (and stays
// so); the mode acts (Play: stop, then play from the start; Stop; None: nothing); with
// Combine each given parameter is then set on the emitter in order, a failing one logged
// and skipped. enableLog changes nothing.
#include <string_view>
#include <vector>

#include "engine/audio/SoundEventEmitter.h"
#include "presentation/audio/AudioParameter.h"
#include "presentation/audio/SoundService.h"

namespace Roadmoor {

class SoundEventEmitterExtensions {
 public:
  // False when the emitter is null; true otherwise, whatever the middleware did.
  static bool TriggerEvent(engine::audio::SoundEventEmitter* emitter, bool enableLog, SoundService::EventMode eventMode,
                           std::string_view eventName, SoundService::ParameterMode parameterMode,
                           const std::vector<AudioParameter>* parameters);
  // Makes the event the emitter's and starts it from its beginning; nothing for an empty name.
  static void PlayEvent(engine::audio::SoundEventEmitter* emitter, std::string_view eventName, bool enableLog = false);
  // The emitter keeps its event path.
  static void StopEvent(engine::audio::SoundEventEmitter* emitter, bool enableLog = false);
};

}  // namespace Roadmoor
