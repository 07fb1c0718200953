#include "engine/video/VideoTypes.h"

#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterVideoTypes() {
  Reflect<VideoClip>("engine.VideoClip");
  Reflect<VideoPlayer>("engine.VideoPlayer").Field("playbackSpeed", &VideoPlayer::playbackSpeed, 1.0f);
}

}  // namespace engine
