#pragma once
// AbstractInteractableExtension: a component beside a RegisteredInteractable that gives its
// interactions a second meaning and keeps extra clips and looped sounds in step with the
// interactable's clip. The interactable calls, in order of its life:
//   Init               at its creation, after its start state is set
//   Reset              when it resets its extensions
//   OnAnimationStart   when its tracked clip starts
//   OnAnimationUpdate  every frame while the clip is tracked
//   OnAnimationStop    when the clip has ended
// Each runs UpdateExtensionAnimations with its codes (animation, sound, sound parameter):
//   Init (Play, PlayAsync, PlayAsync)   OnAnimationStart (Play, PlaySync, Play)
//   OnAnimationUpdate (PlaySync, None, Play)   OnAnimationStop (StopSync, StopSync, None)
// Play and Stop apply to every entry; the Sync codes to entries whose sync flag is set, the
// Async codes to those whose flag is clear. An entry without a sound emitter does no sound
// work; one without an animation keeps an empty parameter name.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "presentation/audio/AudioParameter.h"

namespace engine::audio {
class SoundEventEmitter;
}

namespace Roadmoor {

class RegisteredInteractable;
class RegisteredSoundEmitter;
class SoundService;

class AbstractInteractableExtension : public engine::Component {
 public:
  struct ExtensionAnimation {
    engine::Ref<engine::Animation> animation;
    engine::AnimationClipPtr animationClip;
    bool syncAnimationPlayback = true;
    // A started clip is frozen at the progress it started at, to follow it frame by frame.
    bool syncAnimationFramePerfect = true;
    engine::Ref<RegisteredSoundEmitter> soundEmitter;
    bool syncSoundPlayback = true;
    std::string loopedSoundEvent;
    std::string loopedSoundParam;    // the event parameter that carries the progress
    bool updateGlobalParam = false;  // also the global parameter of that name
    AudioParameter loopSoundParamRef;

    [[nodiscard]] engine::audio::SoundEventEmitter* SoundEmitter() const;
  };

  enum class Playback {
    None = 0,
    Play = 1,
    PlaySync = 2,
    PlayAsync = 3,
    Stop = 4,
    StopSync = 5,
    StopAsync = 6
  };

  // Set in the editor.
  std::vector<ExtensionAnimation> _extensionAnimations;

  // Run time: the owner, from Init on.
  engine::Ref<RegisteredInteractable> Interactable;

  void Init(RegisteredInteractable& interactable);
  virtual void InitState() {}
  virtual void Reset() {}
  virtual float GetAnimationProgress() { return 0.0f; }
  virtual void OnAnimationStart() {
    UpdateExtensionAnimations(Playback::Play, Playback::PlaySync, Playback::Play);
  }
  virtual void OnAnimationStop() {
    UpdateExtensionAnimations(Playback::StopSync, Playback::StopSync, Playback::None);
  }
  virtual void OnAnimationUpdate() {
    UpdateExtensionAnimations(Playback::PlaySync, Playback::None, Playback::Play);
  }

  // The progress is read once for the whole pass.
  void UpdateExtensionAnimations(Playback animationPlayback, Playback soundPlayback,
                                 Playback soundParamPlayback);

  // Whether a code applies to an entry with that sync flag, and whether it plays or stops.
  [[nodiscard]] static bool Applies(Playback playback, bool sync) {
    switch (playback) {
      case Playback::Play:
      case Playback::Stop:
        return true;
      case Playback::PlaySync:
      case Playback::StopSync:
        return sync;
      case Playback::PlayAsync:
      case Playback::StopAsync:
        return !sync;
      case Playback::None:
        break;
    }
    return false;
  }
  [[nodiscard]] static bool IsStop(Playback playback) {
    return playback == Playback::Stop || playback == Playback::StopSync || playback == Playback::StopAsync;
  }

 protected:
  engine::Ref<SoundService> _soundService;

 private:
  static void UpdateGlobalParameter(const ExtensionAnimation& entry);
  // Hands one entry's parameter record to its emitter; kept so a frame allocates nothing.
  std::vector<AudioParameter> parameter_ = std::vector<AudioParameter>(1);
};

}  // namespace Roadmoor
