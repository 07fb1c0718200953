#pragma once
// VideoController: the full-screen cutscene video, a small state machine stepped once per
// frame while the component is enabled: prepare into a new render texture, wait until the
// player is ready, play, report the first shown frame, stop. An abort runs the steps at once,
// so a new video, a timeline's end or leaving a ride never waits for a frame; a video that is
// still preparing finishes its abort in a later frame. Every stop, at the video's end or by an
// abort, raises onFinished after the abort's callback. Each playback's render texture is
// released at its stop.
//   pause    pauses a playing video, disables the controller and hides its renderer unless
//            it is kept alive
//   resume   continues a video that was playing and shows the renderer
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "framework/updates/IPausable.h"
#include "presentation/video/VideoPlayerBase.h"
#include "presentation/video/VideoPlayerSettings.h"

namespace Roadmoor {

class VideoController : public engine::Component, public IPausable {
 public:
  using StateStep = void (VideoController::*)();
  static constexpr int MAX_ABORT_STEPS = 16;

  VideoController();

  // Plays "Videos/" + filepath + "_low"; onStartPlaying runs once when its first frames show.
  // A video still running is aborted first.
  void StartPlay(const std::string& filepath, std::function<void()> onStartPlaying);
  // Runs onAbortedPlayback once the controller is idle again; at once when it already is.
  void AbortPlaying(std::function<void()> onAbortedPlayback);
  // The playing video's progress in [0, 1]; 0 while none plays.
  [[nodiscard]] float ProgressValue() const;
  // Shows the image tinted white behind the video; null clears it to black.
  void SetBackground(std::shared_ptr<engine::Texture2D> image);
  // Clears the background image, hides the renderer and disables the controller.
  void DisableEverything();
  void ShowVideo(bool active);
  void ShowRenderer(bool active);

  void OnPause() override;
  void OnResume() override;

  [[nodiscard]] bool IsIdle() const { return state == &VideoController::StateIdle; }
  [[nodiscard]] const std::shared_ptr<engine::RenderTexture>& renderTexture() const { return renderTexture_; }

  void StateIdle();
  void StatePrepare();
  void StateWaitTillPrepared();
  void StatePlay();
  void StatePlaying();
  void StateStop();

  engine::Ref<VideoPlayerSettings> videoPlayerSettings;
  bool keepRendererAlive = false;
  StateStep state = &VideoController::StateIdle;
  bool abortPlaying = false;
  std::unique_ptr<VideoPlayerBase> videoPlayer;
  std::string playFilepath;
  bool wasPlaying = false;
  std::function<void()> onStartPlayingCallback;
  std::function<void()> onAbortedPlaybackCallback;
  engine::Event<> onFinished{"VideoController.onFinished"};

 protected:
  void Awake() override;
  void Update() override;

 private:
  void BeginPlayback();

  std::shared_ptr<engine::RenderTexture> renderTexture_;
};

}  // namespace Roadmoor
