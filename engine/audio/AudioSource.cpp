/*
 * Play notes the game time and isPlaying compares it with the clip's length, so nothing has to run
 * per frame.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Time.h"

namespace engine::audio {

void AudioSource::Play() {
  if (!clip) return;
  startedAt_ = Time::timeAsDouble();
  started_ = true;
  ++playCount_;
}

bool AudioSource::isPlaying() const {
  return started_ && clip && Time::timeAsDouble() - startedAt_ < static_cast<double>(clip->length);
}

}  // namespace engine::audio
