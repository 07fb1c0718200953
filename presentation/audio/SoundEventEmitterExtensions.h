#pragma once
// SoundEventEmitterExtensions: how the game starts, stops and parameterises an emitter.
// Safe on a null emitter (nothing happens), and never throwing: the middleware's exceptions
// during play, stop and parameter setting are logged as "[Sound] Failed to ... emitter".
//
// TriggerEvent, in order: a non-empty eventName becomes the emitter's event path (and stays
// so); with Overwrite and an array the emitter's parameters are that array for this trigger
// only; the mode acts (Play: stop, then play from the start; Stop; Toggle: stop a playing
// emitter, else play; PlayIfStopped: play unless playing; None: nothing); with Combine each
// given parameter is then set on the emitter in order, a failing one logged and skipped.
// Playing first unpauses the emitter's instance. enableLog changes nothing.
#include <string_view>
#include <vector>

#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Node.h"
#include "presentation/audio/AudioParameter.h"
#include "presentation/audio/SoundService.h"

namespace Roadmoor {

class SoundEventEmitterExtensions {
 public:
  // False when the emitter is null; true otherwise, whatever the middleware did.
  static bool TriggerEvent(engine::audio::SoundEventEmitter* emitter, bool enableLog,
                           SoundService::EventMode eventMode, std::string_view eventName,
                           SoundService::ParameterMode parameterMode,
                           const std::vector<AudioParameter>* parameters);
  // Makes the event the emitter's and starts it from its beginning; nothing for an empty name.
  static void PlayEvent(engine::audio::SoundEventEmitter* emitter, std::string_view eventName,
                        bool enableLog = false);
  // The emitter keeps its event path.
  static void StopEvent(engine::audio::SoundEventEmitter* emitter, bool enableLog = false);
  // Puts the emitter's node at the target's position (a null target leaves it) and plays a
  // non-empty event at once: no stop before it, no unpausing, nothing caught. Nothing for a
  // null emitter.
  static void MoveToAndPlayUIEvent(engine::audio::SoundEventEmitter* emitter, const engine::Node* target,
                                   std::string_view eventName, bool enableLog = false);
};

}  // namespace Roadmoor
