#pragma once
// VideoPlayerWrapper: plays a splash video full screen. Play ends when the clip has played
// to its end or the skip signal has come. Playback time is real time that stands still while
// the application has no focus and in the frame focus returns, so the video survives a trip
// to the background without jumping ahead.
// Stall detection and the engine's video player are left to the video stand-in to come.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"
#include "engine/video/VideoClip.h"
#include "framework/events/SimpleSignal.h"

namespace Roadmoor {

class VideoPlayerWrapper : public engine::Component {
 public:
  // The caller waits for it; skipSignal may be null. A missing clip ends at once, with an error.
  engine::Routine Play(std::shared_ptr<engine::VideoClip> clip, SimpleSignal* skipSignal);

  static void Describe(engine::TypeBuilder<VideoPlayerWrapper>& t) {
    t.Field("disableObjectOnVideoPlayback", &VideoPlayerWrapper::disableObjectOnVideoPlayback);
  }

  // Hidden while a video plays.
  engine::Ref<engine::Node> disableObjectOnVideoPlayback;
  bool isVideoPlaying = false;
  bool hasFocus = true;
  bool regainedFocusThisFrame = false;
  // How far the running or last video got, in seconds.
  double playedSeconds = 0.0;

 protected:
  void LateUpdate() override { regainedFocusThisFrame = false; }
  void OnApplicationFocus(bool focus) override;
};

}  // namespace Roadmoor
