/*
 * Takes a cutscene from request to stop by calling the step that state points to, each step
 * choosing the next. Update makes one such call per frame, while AbortPlaying makes the same calls
 * in a loop, so both end in the cleanup of StateStop. The render texture made in StatePrepare
 * links the parts: the player draws into it and the cutscene material shows it until the stop.
 * BeginPlayback enables the component, and StateIdle disables it again unless the renderer is kept
 * alive.
 */
#include "presentation/video/VideoController.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "presentation/video/VideoPlayer_Engine.h"

namespace Roadmoor {

namespace {
// Every playback renders at this size, whatever the clip's own.
constexpr int RENDER_WIDTH = 1920;
constexpr int RENDER_HEIGHT = 1080;
constexpr int RENDER_DEPTH = 24;
}  // namespace

VideoController::VideoController() : videoPlayer(std::make_unique<VideoPlayer_Engine>()) {}

void VideoController::Awake() {
  if (!videoPlayerSettings) videoPlayerSettings = GetComponent<VideoPlayerSettings>();
  // Only the engine-backed player needs a component from this node; another VideoPlayerBase would
  // be left as it is.
  if (auto* engineBacked = dynamic_cast<VideoPlayer_Engine*>(videoPlayer.get())) {
    engineBacked->engineVideo = GetComponent<engine::VideoPlayer>();
    if (engineBacked->engineVideo) engineBacked->engineVideo->SetEnabled(true);
  }
  ShowVideo(false);
}

void VideoController::Update() { (this->*state)(); }

void VideoController::StartPlay(const std::string& filepath, std::function<void()> onStartPlaying) {
  onStartPlayingCallback = std::move(onStartPlaying);
  // For "intro" this holds "intro_low", which CreatePath turns into "Videos/intro_low".
  playFilepath = filepath + "_low";
  if (IsIdle()) {
    BeginPlayback();
  } else {
    // The abort may end in a later frame, so the callback holds a Ref and checks it before use.
    AbortPlaying([self = engine::Ref<VideoController>(this)] {
      if (self) self->BeginPlayback();
    });
  }
}

// Needs the player's path to be cleared, since CreatePath keeps one already set; StateStop does
// that before it runs the callback leading here. The first step runs at the next Update, not in
// this call.
void VideoController::BeginPlayback() {
  videoPlayer->CreatePath(playFilepath);
  SetEnabled(true);
  state = &VideoController::StatePrepare;
}

void VideoController::AbortPlaying(std::function<void()> onAbortedPlayback) {
  if (IsIdle()) {
    if (onAbortedPlayback) onAbortedPlayback();
    return;
  }
  onAbortedPlaybackCallback = std::move(onAbortedPlayback);
  abortPlaying = true;
  // An aborted video must not be continued by a later OnResume.
  wasPlaying = false;
  int steps = 0;
  // StateStop clears abortPlaying and so ends the loop. From StatePlaying that takes two steps;
  // from StatePrepare it takes five if the player is ready at once. A player that isn't ready uses
  // up all 16 steps in StateWaitTillPrepared, and abortPlaying then stays set for the later
  // updates to act on.
  while (abortPlaying && steps < MAX_ABORT_STEPS) {
    (this->*state)();
    ++steps;
  }
  if (abortPlaying)
    engine::Log::Error(
        fmt::format("[VideoController] Something went horribly wrong! {0} updates ran while aborting "
                    "video playback, but abort was not successful.",
                    steps),
        this);
}

float VideoController::ProgressValue() const {
  return videoPlayer->IsVideoPlaying() ? std::clamp(videoPlayer->Progress(), 0.0f, 1.0f) : 0.0f;
}

void VideoController::SetBackground(std::shared_ptr<engine::Texture2D> image) {
  engine::RawImage* background = videoPlayerSettings ? videoPlayerSettings->background.Get() : nullptr;
  if (!background) return;
  // The colour is chosen before the move below, which leaves image empty.
  background->color = image ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
  background->picture = std::move(image);
}

void VideoController::DisableEverything() {
  SetBackground(nullptr);
  ShowRenderer(false);
  SetEnabled(false);
}

void VideoController::ShowVideo(bool active) {
  // With the CameraQuad method there is no image to switch; ShowRenderer alone controls the quad.
  if (!videoPlayerSettings || videoPlayerSettings->renderMethod != VideoPlayerSettings::VideoRenderMethod::UI)
    return;
  if (auto* image = videoPlayerSettings->cutsceneImage.Get()) image->node().SetActive(active);
}

void VideoController::ShowRenderer(bool active) {
  if (!videoPlayerSettings) return;
  auto show = [](engine::Ref<engine::Node>& root, bool on) {
    if (root) root->SetActive(on);
  };
  // The root of the method not in use is hidden in both cases, even when active is true.
  switch (videoPlayerSettings->renderMethod) {
    case VideoPlayerSettings::VideoRenderMethod::UI:
      show(videoPlayerSettings->imageMethodRoot, active);
      show(videoPlayerSettings->quadMethodRoot, false);
      break;
    case VideoPlayerSettings::VideoRenderMethod::CameraQuad:
      show(videoPlayerSettings->imageMethodRoot, false);
      show(videoPlayerSettings->quadMethodRoot, active);
      break;
  }
}

void VideoController::StateIdle() {
  if (!keepRendererAlive) DisableEverything();
}

void VideoController::StatePrepare() {
  engine::Material* material = videoPlayerSettings ? videoPlayerSettings->CutsceneMaterial() : nullptr;
  renderTexture_ = std::make_shared<engine::RenderTexture>(RENDER_WIDTH, RENDER_HEIGHT, RENDER_DEPTH);
  renderTexture_->Create();
  // The texture has to be on the material before PrepareVideo, which takes its render target from
  // there.
  if (material) material->mainTexture = renderTexture_;
  // StateStop takes the material off the image, so each playback puts it back.
  if (videoPlayerSettings && videoPlayerSettings->cutsceneImage)
    videoPlayerSettings->cutsceneImage->material = videoPlayerSettings->cutsceneMaterial;
  videoPlayer->PrepareVideo(material);
  state = &VideoController::StateWaitTillPrepared;
}

void VideoController::StateWaitTillPrepared() {
  if (videoPlayer->IsPrepared()) state = &VideoController::StatePlay;
}

void VideoController::StatePlay() {
  ShowRenderer(true);
  videoPlayer->PlayVideo();
  state = &VideoController::StatePlaying;
}

void VideoController::StatePlaying() {
  videoPlayer->UpdateWhilePlaying();
  if (!videoPlayer->IsVideoPlaying() || abortPlaying) state = &VideoController::StateStop;
  // Progress is still 0 at frame 0, so the image stays hidden until a later frame is reached and
  // no empty texture is shown.
  if (videoPlayer->Progress() > 0.0f) {
    ShowVideo(true);
    // The exchange empties the member before the call, so following frames don't report the start
    // again.
    if (onStartPlayingCallback) std::exchange(onStartPlayingCallback, nullptr)();
  }
}

void VideoController::StateStop() {
  ShowVideo(false);
  if (!keepRendererAlive) ShowRenderer(false);
  // The player lets go of the render texture here, before it is released below.
  videoPlayer->StopVideo();
  if (videoPlayerSettings) {
    if (auto* image = videoPlayerSettings->cutsceneImage.Get()) image->material.reset();
    if (auto* material = videoPlayerSettings->CutsceneMaterial()) material->mainTexture.reset();
  }
  if (renderTexture_) renderTexture_->Release();
  renderTexture_.reset();
  // State, path and abort flag are reset before the callback, because a callback from StartPlay
  // begins the next video from inside this step. Resetting them afterwards would overwrite its
  // StatePrepare and wipe its path.
  state = &VideoController::StateIdle;
  videoPlayer->Clear();
  abortPlaying = false;
  if (onAbortedPlaybackCallback) std::exchange(onAbortedPlaybackCallback, nullptr)();
  onFinished.Invoke();
}

// Paused videos report themselves not playing, so a second pause before the resume keeps
// what the first one found.
void VideoController::OnPause() {
  if (!videoPlayer->IsVideoPlaying()) return;
  wasPlaying = true;
  videoPlayer->PauseVideo();
  // Without updates StatePlaying can't run; it would take the paused video, which reports itself
  // not playing, for a finished one and stop it.
  SetEnabled(false);
  if (!keepRendererAlive) ShowRenderer(false);
}

void VideoController::OnResume() {
  if (!wasPlaying) return;
  wasPlaying = false;
  videoPlayer->ResumeVideo();
  SetEnabled(true);
  ShowRenderer(true);
}

}  // namespace Roadmoor
