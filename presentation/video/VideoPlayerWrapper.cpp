#include "presentation/video/VideoPlayerWrapper.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace Roadmoor {

engine::VideoPlayer* VideoPlayerWrapper::Player() {
  if (!videoPlayer) videoPlayer = GetComponent<engine::VideoPlayer>();
  if (!videoPlayer) videoPlayer = &node().AddComponent<engine::VideoPlayer>();
  return videoPlayer.Get();
}

void VideoPlayerWrapper::OnApplicationFocus(bool focus) {
  if (focus && !hasFocus) regainedFocusThisFrame = true;
  hasFocus = focus;
  if (!focus && isVideoPlaying)
    if (auto* player = videoPlayer.Get()) player->Pause();
}

// After the player's Update: resumed here, it first moves on in the next frame.
void VideoPlayerWrapper::LateUpdate() {
  if (regainedFocusThisFrame && isVideoPlaying)
    if (auto* player = videoPlayer.Get()) player->Play();
  regainedFocusThisFrame = false;
}

engine::Routine VideoPlayerWrapper::Play(std::shared_ptr<engine::VideoClip> clip, SimpleSignal* skipSignal) {
  playedSeconds = 0.0;
  if (!clip) {
    engine::Log::Error("[Video] VideoPlayerWrapper.Play: no clip to play", this);
    co_return;
  }
  const engine::Ref<engine::VideoPlayer> player(Player());
  player->clip = clip;
  player->time = 0.0;
  player->Play();
  isVideoPlaying = true;
  if (auto* hidden = disableObjectOnVideoPlayback.Get()) hidden->SetActive(false);
  double stoodStill = 0.0;
  while (player && !(skipSignal && skipSignal->wasSignalReceived)) {
    co_await engine::NextFrame();
    if (!player) break;
    const bool moved = player->time > playedSeconds;
    playedSeconds = player->time;
    if (playedSeconds >= clip->length) break;
    if (!hasFocus || regainedFocusThisFrame) continue;
    stoodStill = moved ? 0.0 : stoodStill + engine::Time::unscaledDeltaTime();
    if (stoodStill >= stallTimeoutSeconds) {
      engine::Log::Warning(fmt::format("[Video] The video stalled at {:.2f} s of {:.2f} s; it is ended",
                                       playedSeconds, clip->length),
                           this);
      break;
    }
  }
  if (player) player->Stop();
  if (auto* hidden = disableObjectOnVideoPlayback.Get()) hidden->SetActive(true);
  isVideoPlaying = false;
}

}  // namespace Roadmoor
