#include "presentation/video/VideoController.h"

namespace Roadmoor {

void VideoController::Play() {
  SetEnabled(true);
  isPlaying_ = true;
  isPaused_ = false;
  rendererVisible_ = true;
}

void VideoController::AbortPlaying(std::function<void()> onAbortedPlayback) {
  isPlaying_ = false;
  isPaused_ = false;
  wasPlaying_ = false;
  if (onAbortedPlayback) onAbortedPlayback();
}

void VideoController::DisableEverything() {
  backgroundImage.clear();
  rendererVisible_ = false;
  SetEnabled(false);
}

// A second pause before the resume (the pause that also runs the common list twice) keeps
// what the first one found.
void VideoController::OnPause() {
  if (!isPlaying_ || isPaused_) return;
  wasPlaying_ = true;
  isPaused_ = true;
  SetEnabled(false);
  if (!keepAlive) rendererVisible_ = false;
}

void VideoController::OnResume() {
  if (!wasPlaying_) return;
  wasPlaying_ = false;
  isPaused_ = false;
  SetEnabled(true);
  rendererVisible_ = true;
}

}  // namespace Roadmoor
