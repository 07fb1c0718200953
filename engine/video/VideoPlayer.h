#pragma once
// VideoPlayer: plays one clip on its node. Its time runs on unscaled frame time times
// playbackSpeed in Update while it plays, and playback stops at the clip's end. A speed of 0
// is how a stream that has stopped delivering pictures looks from outside.
// What this stand-in cannot do: frames, sound, decoding, drawing.
#include <memory>

#include "engine/core/Component.h"
#include "engine/video/VideoClip.h"

namespace engine {

class VideoPlayer : public Component {
 public:
  // From the current time; nothing without a clip.
  void Play();
  void Pause() { isPlaying_ = false; }
  // Back to the start.
  void Stop() {
    isPlaying_ = false;
    time = 0.0;
  }
  [[nodiscard]] bool isPlaying() const { return isPlaying_; }

  std::shared_ptr<VideoClip> clip;
  float playbackSpeed = 1.0f;
  double time = 0.0;  // seconds into the clip

 protected:
  void Update() override;

 private:
  bool isPlaying_ = false;
};

}  // namespace engine
