#include "presentation/video/VideoPlayerWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace Roadmoor {

void VideoPlayerWrapper::OnApplicationFocus(bool focus) {
  if (focus && !hasFocus) regainedFocusThisFrame = true;
  hasFocus = focus;
}

engine::Routine VideoPlayerWrapper::Play(std::shared_ptr<engine::VideoClip> clip, SimpleSignal* skipSignal) {
  playedSeconds = 0.0;
  if (!clip) {
    engine::Log::Error("[Video] VideoPlayerWrapper.Play: no clip to play", this);
    co_return;
  }
  isVideoPlaying = true;
  if (auto* hidden = disableObjectOnVideoPlayback.Get()) hidden->SetActive(false);
  while (playedSeconds < clip->length && !(skipSignal && skipSignal->wasSignalReceived)) {
    co_await engine::NextFrame();
    if (hasFocus && !regainedFocusThisFrame) playedSeconds += engine::Time::unscaledDeltaTime();
  }
  if (auto* hidden = disableObjectOnVideoPlayback.Get()) hidden->SetActive(true);
  isVideoPlaying = false;
}

}  // namespace Roadmoor
