#pragma once
// AudioSource: the engine's plain sound player beside the middleware's emitter: a clip of a
// length in seconds, played from its start. A clip is a configuration asset:
//   {"type": "engine.audio.AudioClip", "fields": {"length": 0.25}}
//   Play()        (re)starts the clip; nothing without a clip
//   isPlaying()   the clip was started and its length has not passed since, in game time
// What this stand-in cannot do: make a sound, loop, pause or mix.
#include <memory>

#include "engine/core/Component.h"
#include "engine/data/ConfigAsset.h"

namespace engine::audio {

class AudioClip : public ConfigAsset {
 public:
  float length = 0.0f;  // seconds
};

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;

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
