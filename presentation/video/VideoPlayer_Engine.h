#pragma once
// VideoPlayer_Engine: the video controller's player over the engine's video-player component.
// A video that cannot be prepared (no component, no resource at the path, a clip that cannot
// be played) reports itself prepared and never playing, so the controller takes it as
// finished at once instead of waiting for it forever.
#include "engine/core/Ref.h"
#include "engine/video/VideoPlayer.h"
#include "presentation/video/VideoPlayerBase.h"

namespace Roadmoor {

class VideoPlayer_Engine : public VideoPlayerBase {
 public:
  [[nodiscard]] float Progress() const override;
  [[nodiscard]] bool IsPrepared() const override;
  [[nodiscard]] bool IsVideoPlaying() const override;
  void PlayVideo() override;
  void PauseVideo() override;
  void ResumeVideo() override;
  void StopVideo() override;
  void PrepareVideo(engine::Material* material) override;
  void UpdateWhilePlaying() override {}

  engine::Ref<engine::VideoPlayer> engineVideo;
  bool videoStarted = false;

 private:
  bool cannotPrepare_ = false;
};

}  // namespace Roadmoor
