#pragma once
// VideoController: the full-screen cutscene video controller of the video service, as the
// ride root and the pause model use it. Until the video stand-in exists, a video "plays"
// from Play until it is aborted.
//   pause    pauses a playing video, disables the controller and hides its renderer unless
//            it is kept alive
//   resume   continues a video that was playing and shows the renderer
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "framework/updates/IPausable.h"

namespace Roadmoor {

class VideoController : public engine::Component, public IPausable {
 public:
  void Play();
  // Runs onAbortedPlayback once the playback has stopped; at once when nothing plays.
  void AbortPlaying(std::function<void()> onAbortedPlayback);
  // Clears the background image, hides the renderer and disables the controller.
  void DisableEverything();

  void OnPause() override;
  void OnResume() override;

  [[nodiscard]] bool IsPlaying() const { return isPlaying_; }
  [[nodiscard]] bool IsPaused() const { return isPaused_; }
  [[nodiscard]] bool IsRendererVisible() const { return rendererVisible_; }

  // Set in the editor: the renderer stays visible during a pause.
  bool keepAlive = false;
  std::string backgroundImage;

 private:
  bool isPlaying_ = false;
  bool isPaused_ = false;
  bool wasPlaying_ = false;
  bool rendererVisible_ = false;
};

}  // namespace Roadmoor
