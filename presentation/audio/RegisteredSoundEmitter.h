#pragma once
// RegisteredSoundEmitter: a ride's emitter found by name in the scene-object registry (the
// audio service falls back to these for names that are not its own emitters). Its emitter
// is the one set in the editor, else the one on its own node, taken at creation (an error
// when there is none). With _autoPlayWhileEnabled it plays its emitter's own event each
// time it is enabled and stops it each time it is disabled.
#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "interaction/RegisteredAssetBase.h"

namespace Roadmoor {

class RegisteredSoundEmitter : public RegisteredAssetBase<RegisteredSoundEmitter> {
 public:
  [[nodiscard]] engine::audio::SoundEventEmitter* SoundEmitter() const { return _soundEventEmitter.Get(); }

  static void Describe(engine::TypeBuilder<RegisteredSoundEmitter>& t);

  engine::Ref<engine::audio::SoundEventEmitter> _soundEventEmitter;
  bool _autoPlayWhileEnabled = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  [[nodiscard]] bool AutoPlays() const;
};

}  // namespace Roadmoor
