#pragma once
// VideoPlayerWrapper: plays a splash video full screen on its video player (the one set, else
// the one on its node, else a new one there). Play ends when the clip has played to its end,
// when the skip signal has come, or when the picture has stood still for stallTimeoutSeconds
// of focused real time (one warning). Losing focus pauses the video; it goes on from the
// frame after focus returns, and the stall clock stands still meanwhile, so a trip to the
// background neither ends the video nor makes it jump.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "framework/events/SimpleSignal.h"

namespace Roadmoor {

class VideoPlayerWrapper : public engine::Component {
 public:
  // The caller waits for it; skipSignal may be null. A missing clip ends at once, with an error.
  engine::Routine Play(std::shared_ptr<engine::VideoClip> clip, SimpleSignal* skipSignal);

  static void Describe(engine::TypeBuilder<VideoPlayerWrapper>& t) {
    t.Field("videoPlayer", &VideoPlayerWrapper::videoPlayer)
        .Field("disableObjectOnVideoPlayback", &VideoPlayerWrapper::disableObjectOnVideoPlayback)
        .Field("stallTimeoutSeconds", &VideoPlayerWrapper::stallTimeoutSeconds, 2.0f);
  }

  engine::Ref<engine::VideoPlayer> videoPlayer;
  // Hidden while a video plays.
  engine::Ref<engine::Node> disableObjectOnVideoPlayback;
  float stallTimeoutSeconds = 2.0f;
  bool isVideoPlaying = false;
  bool hasFocus = true;
  bool regainedFocusThisFrame = false;
  // How far the running or last video got, in seconds.
  double playedSeconds = 0.0;

 protected:
  void LateUpdate() override;
  void OnApplicationFocus(bool focus) override;

 private:
  engine::VideoPlayer* Player();
};

}  // namespace Roadmoor
