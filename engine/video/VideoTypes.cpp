/*
 * Registers the video types by the names content uses.
 */
#include "engine/video/VideoTypes.h"

#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterVideoTypes() {
  Reflect<VideoClip>("engine.VideoClip");
  // targetTexture and sendFrameReadyEvents are not among the fields registered here; code sets
  // them on the player.
  Reflect<VideoPlayer>("engine.VideoPlayer")
      .Field("clip", &VideoPlayer::clip)
      .Field("playbackSpeed", &VideoPlayer::playbackSpeed, 1.0f)
      .Field("playOnAwake", &VideoPlayer::playOnAwake, true)
      .Field("waitForFirstFrame", &VideoPlayer::waitForFirstFrame, true)
      .Field("isLooping", &VideoPlayer::isLooping, false);
}

}  // namespace engine
