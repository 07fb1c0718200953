#pragma once
// VideoPlayerWrapper: plays the splash videos full screen on its engine video player (the one
// set, else the one on its node, else a new one there). Play
// ends at the clip's last frame, on the skip signal, when the picture has stood still for 5
// frames with focus, or when resuming after a loss of focus takes more than 2 seconds of
// real time (preparing included). Losing focus holds the video at its frame; on the way back
// it is prepared again and resumes from that frame once the player reports a frame ready.
#include <cstdint>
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
  static constexpr int STALL_FRAMES = 5;
  static constexpr float RESUME_LIMIT_SECONDS = 2.0f;

  // The caller waits for it; skipSignal may be null.
  engine::Routine Play(std::shared_ptr<engine::VideoClip> loadedClip, SimpleSignal* skipSignal);
  // Without stall detection or focus handling; nothing in the game starts it.
  engine::Routine SimplePlay(std::shared_ptr<engine::VideoClip> loadedClip, SimpleSignal* skipSignal);

  // 0 while the application has no focus or regained it in this frame.
  [[nodiscard]] float deltaTime() const;

  static void Describe(engine::TypeBuilder<VideoPlayerWrapper>& t) {
    t.Field("videoPlayer", &VideoPlayerWrapper::videoPlayer)
        .Field("disableObjectOnVideoPlayback", &VideoPlayerWrapper::disableObjectOnVideoPlayback);
  }

  // Hidden while a video plays.
  engine::Ref<engine::Node> disableObjectOnVideoPlayback;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  bool isVideoPlaying = false;
  bool hasFocus = true;
  bool regainedFocusThisFrame = false;
  bool waitingForResume = false;
  float waitingForResumeTime = 0.0f;
  std::int64_t lastFrameBeforeResume = 0;

 protected:
  void LateUpdate() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool paused) override;

 private:
  engine::VideoPlayer* Player();
  void OnFrameReadyResume(engine::VideoPlayer& source, std::int64_t frame);
  void DetachResumeHandler();
};

}  // namespace Roadmoor
