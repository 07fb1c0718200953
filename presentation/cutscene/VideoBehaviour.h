#pragma once
// VideoBehaviour: one video clip of a cutscene timeline at run time (a copy of its clip's
// template). Starting plays the video through the ride's video controller; its first shown
// frame sets the background image and pushes the cutscene screen, once per clip instance
// and only with a background image. Stopping aborts the playback; the abort's end pops the
// cutscene screen, once, and only when this clip's start pushed it. The graph's stop stops
// every clip instance.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/Texture2D.h"
#include "engine/timeline/Playable.h"
#include "presentation/video/VideoController.h"

namespace Roadmoor {

class VideoBehaviour : public engine::PlayableBehaviour {
 public:
  VideoBehaviour() = default;
  // A clone takes the template's data, none of its run-time state.
  VideoBehaviour(const VideoBehaviour& other)
      : videoPath(other.videoPath), videoLength(other.videoLength), backgroundImage(other.backgroundImage) {}
  VideoBehaviour& operator=(const VideoBehaviour& other) {
    videoPath = other.videoPath;
    videoLength = other.videoLength;
    backgroundImage = other.backgroundImage;
    return *this;
  }

  static void Describe(engine::TypeBuilder<VideoBehaviour>& t) {
    t.Field("videoPath", &VideoBehaviour::videoPath)
        .Field("videoLength", &VideoBehaviour::videoLength, 0.0)
        .Field("backgroundImage", &VideoBehaviour::backgroundImage);
  }

  void StartVideo();
  void StopVideo();
  void PrepareForNext(std::function<void()> onPrepared);
  void OnGraphStop(engine::Playable& playable) override;

  // Set in the editor: the name handed to the controller, without "Videos/" and "_low".
  std::string videoPath;
  double videoLength = 0.0;  // seconds
  std::shared_ptr<engine::Texture2D> backgroundImage;

  engine::Ref<VideoController> _controller;
  bool isVideoStarted = false;
  bool isVideoStopped = false;

 private:
  VideoController* Controller();
  void OnVideoStarted();
  void OnVideoStopped();
  // The controller may call back after the timeline's graph is gone.
  std::function<void()> Callback(void (VideoBehaviour::*step)());

  bool pushedCutsceneScreen_ = false;
  std::shared_ptr<VideoBehaviour*> alive_;
};

}  // namespace Roadmoor
