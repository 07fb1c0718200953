#pragma once
// DriverSpeechData: what a driver-speech node resolved for its line, once, when its graph
// began: the speaker's emitter, the voice event, the subtitle text, the rig and its clips,
// and the lengths that make the line's duration. Resolved again only when the driver's rig
// changes; the key is read again at every TryInit.
//   TryInit                   the node's "Key", then, unless resolved already:
//                             the audio service and the hub's configuration (without one:
//                             the defaults and no speaker, see NarrativeSystemManager);
//                             by "Type" the emitter name, and for the driver the rig
//                             registered under the current ride's rig name; the emitter;
//                             the subtitle (its key variants); the voice event; the clip
//                             names (key with "/" as "_", + "_Body" / "_Face", unless
//                             overridden) and whether the rig has them; the lengths
//   UpdateCharacterController a driver line whose rig the registry now gives differently is
//                             resolved again
//   StartDriverSpeech         the voice on the emitter looked up again by name (kept as
//                             SoundEventEmitter, which the soft pause reads), then the body
//                             and face clips through their triggers
//   StopDriverSpeech          stops the voice on SoundEventEmitter
// TotalDuration: the largest of the lengths not ignored (0 when every one is ignored) when
// there is voice or a clip, else max(minNodeDuration, subtitle time), where the subtitle
// time is per-character time × UTF-16 code units of the subtitle. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Ref.h"

namespace engine::graph {
class Graph;
}

namespace Roadmoor {

class DriverSpeechConfig;
class DriverSpeechNarrativeNode;
class RegisteredCharacterAnimationController;
class SoundService;

struct DriverSpeechData {
  void TryInit(engine::graph::Graph* graph, DriverSpeechNarrativeNode& node);
  void UpdateCharacterController(engine::graph::Graph* graph, DriverSpeechNarrativeNode& node);
  void StartDriverSpeech();
  void StopDriverSpeech();

  [[nodiscard]] bool HasNoContent() const {
    return !HasSoundEvent && !HasBodyAnimation && !HasFacialAnimation;
  }

  bool IsInitialized = false;
  engine::Ref<RegisteredCharacterAnimationController> _characterController;
  engine::Ref<SoundService> _soundService;
  engine::Ref<engine::audio::SoundEventEmitter> _soundEmitter;
  std::shared_ptr<const DriverSpeechConfig> _driverSpeechConfig;
  std::string DriverControllerName, SoundEmitterName, SubtitleText, SoundEventName, BodyAnimationName,
      FacialAnimationName;
  bool HasSubtitle = false, HasSoundEvent = false, HasSoundEmitter = false, HasBodyAnimation = false,
       HasFacialAnimation = false;
  float SubtitleDuration = 0, SoundEventDuration = 0, BodyAnimationDuration = 0, FacialAnimationDuration = 0,
        MinContentDuration = 0, MaxContentDuration = 0, NoContentDuration = 0, TotalDuration = 0,
        DurationBias = 0;
  // The emitter on which the voice was last started; null while none was.
  engine::Ref<engine::audio::SoundEventEmitter> SoundEventEmitter;
  std::vector<float> _contentDurations;
  std::string _key;
  std::string driverName;
};

}  // namespace Roadmoor
