/*
 * Ties the names content uses to the C++ types; the clip's and source's fields are listed here,
 * while ParamRef lists its own in Describe.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ParamRef.h"
#include "engine/audio/SoundEventEmitter.h"

namespace engine::audio {

void RegisterAudioTypes() {
  Reflect<ParamRef>("engine.audio.ParamRef");
  Reflect<SoundEventEmitter>("engine.audio.SoundEventEmitter");
  Reflect<AudioClip>("engine.audio.AudioClip").Field("length", &AudioClip::length, 0.0f);
  Reflect<AudioSource>("engine.audio.AudioSource").Field("clip", &AudioSource::clip);
}

}  // namespace engine::audio
