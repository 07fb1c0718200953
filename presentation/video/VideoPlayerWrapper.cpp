/*
 * Plays a clip as a routine that checks the engine player once per frame, while the focus
 * callbacks steer it through shared flags. Losing focus stores the frame and sets the speed to 0;
 * regaining it raises regainedFocusThisFrame, on which Play prepares the player again and seeks
 * back. OnFrameReadyResume then restores the speed and clears waitingForResume, which lets Play go
 * on with its normal checks. Play has to step between the focus callback and LateUpdate to see the
 * regained flag, since LateUpdate clears it.
 */
#include "presentation/video/VideoPlayerWrapper.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace Roadmoor {

namespace {
void Say(std::string_view line) { engine::Log::Info(line); }
}  // namespace

// The player found or added is kept in videoPlayer, so later calls return the same one for as long
// as it exists.
engine::VideoPlayer* VideoPlayerWrapper::Player() {
  if (!videoPlayer) videoPlayer = GetComponent<engine::VideoPlayer>();
  if (!videoPlayer) videoPlayer = &node().AddComponent<engine::VideoPlayer>();
  return videoPlayer.Get();
}

float VideoPlayerWrapper::deltaTime() const {
  return hasFocus && !regainedFocusThisFrame ? engine::Time::unscaledDeltaTime() : 0.0f;
}

void VideoPlayerWrapper::OnApplicationFocus(bool focus) {
  // Only a change from no focus to focus counts; a repeated focus message doesn't start another
  // resume.
  if (focus && !hasFocus) regainedFocusThisFrame = true;
  hasFocus = focus;
  // The flags above are kept up to date even when nothing plays, but there is no frame to store or
  // speed to change.
  if (!isVideoPlaying) return;
  Say(fmt::format("[Main] [SplashScreen] Application Focus changed to: {0} while video is playing",
                  focus ? "True" : "False"));
  if (!focus && videoPlayer) {
    lastFrameBeforeResume = videoPlayer->frame();
    videoPlayer->playbackSpeed = 0.0f;
  }
}

void VideoPlayerWrapper::OnApplicationPause(bool paused) {
  if (isVideoPlaying)
    Say(fmt::format("[Main] [SplashScreen] Application Pause changed to: {0} while video is playing",
                    paused ? "True" : "False"));
}

void VideoPlayerWrapper::LateUpdate() { regainedFocusThisFrame = false; }

// Removal works by building a delegate from the same object and method as the one Play added.
void VideoPlayerWrapper::DetachResumeHandler() {
  if (videoPlayer)
    videoPlayer->frameReady -= engine::Delegate<void(engine::VideoPlayer&, std::int64_t)>(
        this, &VideoPlayerWrapper::OnFrameReadyResume);
}

// Runs for one frame only: it detaches itself first and turns the frame events off, so later
// frames of the video don't come here.
void VideoPlayerWrapper::OnFrameReadyResume(engine::VideoPlayer& source, std::int64_t /*frame*/) {
  Say("[Main] Video frame ready event, resuming...");
  DetachResumeHandler();
  source.playbackSpeed = 1.0f;
  source.sendFrameReadyEvents = false;
  waitingForResume = false;
}

engine::Routine VideoPlayerWrapper::Play(std::shared_ptr<engine::VideoClip> loadedClip,
                                         SimpleSignal* skipSignal) {
  // Held as a Ref because the player can be destroyed during any wait; that is why it is tested
  // again after them. The skipSignal pointer is kept as it is, so the signal must outlive the
  // routine.
  const engine::Ref<engine::VideoPlayer> player(Player());
  auto skipped = [skipSignal] { return skipSignal && skipSignal->wasSignalReceived; };
  co_await engine::NextFrame();
  Say("[Main] Setup -------------------------------------------------------------");
  if (!player) co_return;
  player->clip = std::move(loadedClip);
  player->SetEnabled(true);
  Say("[Main] Prepare video -------------------------------------------------------------");
  player->Prepare();
  // A clip that cannot be prepared never gets ready; it ends as a stalled one would.
  for (int waited = 0; player && !player->isPrepared(); ++waited) {
    // The clip gets five waits, at waited 0 to 4; if it still isn't prepared at 5, the playback
    // part is skipped and the routine goes straight to its closing steps.
    if (waited >= STALL_FRAMES) break;
    co_await engine::NextFrame();
  }
  if (player && player->isPrepared()) {
    Say("[Main] Play video -------------------------------------------------------------");
    player->Play();
    // From here on the focus callbacks act on the video.
    isVideoPlaying = true;
    while (player && !player->isPlaying() && player->frame() > 0) co_await engine::NextFrame();
    Say("[Main] Disable -------------------------------------------------------------");
    if (auto* hidden = disableObjectOnVideoPlayback.Get()) hidden->SetActive(false);
    Say("[Main] video actually plays -------------------------------------------------------------");
    int countdown = STALL_FRAMES;
    // No real frame or count equals these start values, so the first pass always counts as
    // movement and doesn't lower the countdown.
    std::int64_t lastFrame = -999;
    std::int64_t lastFrameCount = -1;
    while (player) {
      const auto frameCount = static_cast<std::int64_t>(player->frameCount());
      // Frames count from 0, so a clip of 240 frames ends at frame 239. A player reporting no
      // frames also ends here.
      if (player->frame() + 1 >= frameCount) break;
      if (waitingForResume) {
        // The time already spent preparing is included: after 1.5 seconds of it, about half a
        // second is left for the frame to arrive.
        waitingForResumeTime += engine::Time::unscaledDeltaTime();
        if (waitingForResumeTime <= RESUME_LIMIT_SECONDS) {
          co_await engine::NextFrame();
          continue;
        }
        // Giving up also removes the handler, so a frame that arrives late can't restart the speed
        // after the routine has moved on.
        player->sendFrameReadyEvents = false;
        DetachResumeHandler();
        waitingForResume = false;
        break;
      }
      if (regainedFocusThisFrame) {
        Say("[Main] Video regained focus, preparing to resume.");
        waitingForResumeTime = 0.0f;
        waitingForResume = true;
        Say("[Main] Prepare video -------------------------------------------------------------");
        player->Prepare();
        // Preparing counts against the resume limit, so a video that never gets ready gives up.
        while (player && !player->isPrepared() && waitingForResumeTime <= RESUME_LIMIT_SECONDS) {
          co_await engine::NextFrame();
          waitingForResumeTime += engine::Time::unscaledDeltaTime();
        }
        if (!player || !player->isPrepared()) {
          waitingForResume = false;
          break;
        }
        Say("[Main] Video is prepared after regaining focus, attempting resume.");
        // The seek comes before the handler is attached, as the wait is for a frame from the
        // stored position.
        player->SetFrame(lastFrameBeforeResume);
        player->sendFrameReadyEvents = true;
        player->frameReady += engine::Delegate<void(engine::VideoPlayer&, std::int64_t)>(
            this, &VideoPlayerWrapper::OnFrameReadyResume);
        co_await engine::NextFrame();
        if (!player) break;
      } else if (hasFocus) {
        // A new frame, a new frame count or a player that says it is playing refills the
        // countdown. Only five passes in a row with none of these take it from 5 to 0, which ends
        // the video below.
        if (player->frame() != lastFrame || frameCount != lastFrameCount || player->isPlaying()) {
          countdown = STALL_FRAMES;
        } else {
          --countdown;
        }
      }
      Say(fmt::format("[Main] video frame {0} of {1}", player->frame(), player->frameCount()));
      if (skipped() || countdown < 1) {
        Say("[Main] Stop video -------------------------------------------------------------");
        isVideoPlaying = false;
        player->Stop();
        break;
      }
      lastFrame = player->frame();
      lastFrameCount = static_cast<std::int64_t>(player->frameCount());
      co_await engine::NextFrame();
    }
  }
  // Every way out of the loop passes here, as does a clip that never got prepared, so the flag
  // can't stay set and the hidden object comes back. That object ends up active even if it was
  // inactive before.
  isVideoPlaying = false;
  if (player) Say(fmt::format("[Main] video last frame {0} of {1}", player->frame(), player->frameCount()));
  co_await engine::NextFrame();
  Say("[Main] Enable -------------------------------------------------------------");
  if (auto* hidden = disableObjectOnVideoPlayback.Get()) hidden->SetActive(true);
  if (player) player->SetEnabled(false);
  co_await engine::NextFrame();
}

// Leaves isVideoPlaying alone, so the focus callbacks neither store a frame nor change the speed
// for this video. It ends when the player stops playing or the skip signal is received; without a
// player the object is just hidden and shown again.
engine::Routine VideoPlayerWrapper::SimplePlay(std::shared_ptr<engine::VideoClip> loadedClip,
                                               SimpleSignal* skipSignal) {
  const engine::Ref<engine::VideoPlayer> player(Player());
  auto skipped = [skipSignal] { return skipSignal && skipSignal->wasSignalReceived; };
  Say("[Main] Disable -------------------------------------------------------------");
  if (auto* hidden = disableObjectOnVideoPlayback.Get()) hidden->SetActive(false);
  co_await engine::NextFrame();
  if (player) {
    player->clip = std::move(loadedClip);
    Say("[Main] Play video -------------------------------------------------------------");
    player->Play();
    // The start may take a few frames. If the player isn't playing after five waits, the loop
    // below ends at once.
    for (int waited = 0; player && !player->isPlaying() && waited < STALL_FRAMES; ++waited)
      co_await engine::NextFrame();
    Say("[Main] video actually plays -------------------------------------------------------------");
    while (player && player->isPlaying() && !skipped()) co_await engine::NextFrame();
    if (player && skipped()) {
      Say("[Main] Stop video -------------------------------------------------------------");
      player->Stop();
    }
  }
  Say("[Main] Enable -------------------------------------------------------------");
  if (auto* hidden = disableObjectOnVideoPlayback.Get()) hidden->SetActive(true);
  co_await engine::NextFrame();
}

}  // namespace Roadmoor
