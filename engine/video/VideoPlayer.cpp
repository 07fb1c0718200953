/*
 * Moves a player through preparing, prepared and playing. The public calls mostly set flags and
 * the position; Update then finishes preparation, announces a sought frame and advances the clock,
 * in that order.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace engine {

void VideoPlayer::Prepare() {
  if (prepared_ || preparing_) return;
  if (!clip) {
    Log::Error("VideoPlayer on " + node().name() + ": no clip to prepare", this);
    return;
  }
  if (const std::string why = clip->Check(); !why.empty()) {
    Log::Error("VideoPlayer on " + node().name() + ": the clip cannot be played: " + why, this);
    return;
  }
  preparing_ = true;
  // Prepared in frame 10, the clip is ready in frame 11 at the earliest, even if Update still runs
  // in frame 10.
  preparedFromFrame_ = Time::frameCount() + 1;
}

void VideoPlayer::Play() {
  Prepare();
  if (prepared_ || preparing_) isPlaying_ = true;
}

void VideoPlayer::Stop() {
  isPlaying_ = false;
  prepared_ = preparing_ = seeking_ = false;
  frame_ = -1;
  position_ = 0.0;
}

void VideoPlayer::SetFrame(std::int64_t index) {
  if (!Playable()) return;
  frame_ = std::clamp<std::int64_t>(index, -1, clip->frameCount - 1);
  // Keeps the clock in line with the frame: frame 60 at 30 a second is 2.0 seconds.
  position_ = frame_ < 0 ? 0.0 : static_cast<double>(frame_) / clip->frameRate;
  // The frame is already stored, so ShowFrame would see no change; this flag makes Update raise
  // the event instead.
  seeking_ = frame_ >= 0;
}

std::uint64_t VideoPlayer::frameCount() const {
  return Playable() ? static_cast<std::uint64_t>(clip->frameCount) : 0;
}

double VideoPlayer::time() const { return position_; }

void VideoPlayer::Start() {
  if (playOnAwake && clip) Play();
}

void VideoPlayer::ShowFrame(std::int64_t index) {
  if (index == frame_) return;
  frame_ = index;
  if (sendFrameReadyEvents) frameReady.Invoke(*this, frame_);
}

void VideoPlayer::Update() {
  if (preparing_ && Time::frameCount() >= preparedFromFrame_) {
    preparing_ = false;
    // Checked again because clip is public and may have changed since Prepare.
    prepared_ = Playable();
  }
  if (seeking_ && prepared_) {
    seeking_ = false;
    if (sendFrameReadyEvents) frameReady.Invoke(*this, frame_);
  }
  if (!isPlaying_ || !prepared_) return;
  if (!Playable()) {
    Stop();
    return;
  }
  // The first frame shows when playback begins; later ones follow the clock.
  if (frame_ < 0) {
    ShowFrame(0);
    return;
  }
  position_ += static_cast<double>(Time::unscaledDeltaTime()) * playbackSpeed;
  const double reached = std::floor(position_ * clip->frameRate);
  // Compared as doubles, so a huge position is never converted to an integer.
  if (reached < static_cast<double>(clip->frameCount)) {
    // Rounding in the division and multiplication can land just below the current frame; the
    // maximum keeps it from stepping back. A long frame skips pictures: only the one reached is
    // shown.
    ShowFrame(std::max(static_cast<std::int64_t>(reached), frame_));
    return;
  }
  if (isLooping) {
    position_ = 0.0;
    ShowFrame(0);
    return;
  }
  ShowFrame(clip->frameCount - 1);
  isPlaying_ = false;
}

}  // namespace engine
