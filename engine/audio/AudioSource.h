#pragma once
// AudioSource: the engine's plain sound player beside the middleware's emitter: a clip of a
// length in seconds, played from its start.
//   Play()        (re)starts the clip; nothing without a clip
//   isPlaying()   the clip was started and its length has not passed since, in game time
// What this stand-in cannot do: make a sound, loop, pause or mix.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine::audio {

struct AudioClip {
  std::string name;
  float length = 0.0f;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioSource : public Component {
 public:
  AudioClipPtr clip;

  void Play();
  [[nodiscard]] bool isPlaying() const;
  // How many times Play started the clip.
  [[nodiscard]] int playCount() const { return playCount_; }

 private:
  double startedAt_ = 0.0;
  bool started_ = false;
  int playCount_ = 0;
};

}  // namespace engine::audio
