#include "engine/video/VideoPlayer.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void VideoPlayer::Play() {
  if (!clip) return;
  if (time >= clip->length) time = 0.0;
  isPlaying_ = true;
}

void VideoPlayer::Update() {
  if (!isPlaying_) return;
  if (!clip) {
    isPlaying_ = false;
    return;
  }
  time = std::min(clip->length, time + static_cast<double>(Time::unscaledDeltaTime()) * playbackSpeed);
  if (time >= clip->length) isPlaying_ = false;
}

}  // namespace engine
