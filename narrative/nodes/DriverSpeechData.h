#pragma once
// DriverSpeechData: what a driver-speech node resolved for its line. So far only the
// emitter on which its voice was last started (null while no voice was started), which the
// audio service's soft pause reads.
#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

struct DriverSpeechData {
  engine::Ref<engine::audio::SoundEventEmitter> SoundEventEmitter;
};

}  // namespace Roadmoor
