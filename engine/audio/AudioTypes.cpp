#include "engine/audio/AudioTypes.h"

#include "engine/audio/ParamRef.h"
#include "engine/audio/SoundEventEmitter.h"

namespace engine::audio {

void RegisterAudioTypes() {
  Reflect<ParamRef>("engine.audio.ParamRef");
  Reflect<SoundEventEmitter>("engine.audio.SoundEventEmitter");
}

}  // namespace engine::audio
