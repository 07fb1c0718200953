#pragma once
// VideoPlayer: plays one clip on its node, frame by frame. Prepare readies the clip; the
// player reports it prepared from the next frame on (a clip that cannot be played logs one
// error and is never prepared). Play on an unprepared clip prepares it and plays once it is
// ready. While playing, the clip's time runs on unscaled frame time times playbackSpeed in
// Update; the frame index is -1 until the first frame is shown, and playback stops on the
// last frame unless it loops. A speed of 0 is how a stream that stopped delivering pictures
// looks from outside. With sendFrameReadyEvents, every new frame raises frameReady.
// What this stand-in cannot do: pictures, sound, decoding, drawing into targetTexture.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/RenderTexture.h"
#include "engine/video/VideoClip.h"

namespace engine {

class VideoPlayer : public Component {
 public:
  void Prepare();
  void Play();
  void Pause() { isPlaying_ = false; }
  // Back before the first frame; the clip must be prepared again.
  void Stop();

  [[nodiscard]] bool isPrepared() const { return prepared_; }
  [[nodiscard]] bool isPlaying() const { return isPlaying_; }
  [[nodiscard]] std::int64_t frame() const { return frame_; }
  // Jumps to a frame of the clip (clamped to it); -1 goes back before the first one. The
  // frame is ready in the next Update of a prepared player (frameReady, when sent).
  void SetFrame(std::int64_t index);
  // 0 without a playable clip.
  [[nodiscard]] std::uint64_t frameCount() const;
  [[nodiscard]] double time() const;

  std::shared_ptr<VideoClip> clip;
  std::shared_ptr<RenderTexture> targetTexture;
  float playbackSpeed = 1.0f;
  bool playOnAwake = true;
  bool waitForFirstFrame = true;
  bool isLooping = false;
  bool sendFrameReadyEvents = false;
  Event<VideoPlayer&, std::int64_t> frameReady{"VideoPlayer.frameReady"};

 protected:
  void Start() override;
  void Update() override;

 private:
  [[nodiscard]] bool Playable() const { return clip && clip->Check().empty(); }
  void ShowFrame(std::int64_t index);

  bool prepared_ = false;
  bool preparing_ = false;
  int preparedFromFrame_ = 0;
  bool isPlaying_ = false;
  bool seeking_ = false;
  std::int64_t frame_ = -1;
  double position_ = 0.0;  // seconds into the clip
};

}  // namespace engine
