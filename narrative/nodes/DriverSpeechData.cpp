/*
 * Resolves a driver speech line into what is played and how long it lasts. TryInit turns the
 * node's key into a subtitle, a sound event and two animation clips, notes which of them exist,
 * and derives the durations. StartDriverSpeech and StopDriverSpeech work from these stored
 * results, so TryInit has to run first. UpdateCharacterController repeats the resolution when the
 * speaking character has been replaced.
 */
#include "narrative/nodes/DriverSpeechData.h"

#include <algorithm>

#include "flow/GameManager.h"
#include "framework/services/ServiceLocator.h"
#include "narrative/DriverSpeechConfig.h"
#include "narrative/DriverSpeechTranslationUtils.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/nodes/DriverSpeechNarrativeNode.h"
#include "presentation/animation/RegisteredCharacterAnimationController.h"
#include "presentation/audio/AudioUtils.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EmitterConfig.h"
#include "presentation/audio/SoundService_EventConfig.h"

namespace Roadmoor {

namespace {

// A surrogate pair for every code point outside the Basic Multilingual Plane (a 4-byte
// sequence in UTF-8), one unit for every other one.
std::size_t Utf16Length(std::string_view text) {
  // Continuation bytes (10xxxxxx) count nothing and other bytes count one, with a second unit from
  // 0xF0 up. The two bytes C3 A9 give 1; the four bytes F0 9F 98 80 give 2.
  std::size_t units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;
  }
  return units;
}

float ClipLength(const engine::AnimationClipPtr& clip) { return clip ? clip->length : 0.0f; }

}  // namespace

void DriverSpeechData::TryInit(engine::graph::Graph* graph, DriverSpeechNarrativeNode& node) {
  _key = node.KeyValue();
  // The key is refreshed on each call, everything below only while IsInitialized is false.
  if (IsInitialized) return;
  IsInitialized = true;

  using Tarnwick::Services::ServiceLocator;
  _soundService =
      ServiceLocator::IsInstantiated() ? ServiceLocator::Instance()->GetService<SoundService>() : nullptr;
  NarrativeSystemManager* hub = RideRoot::NarrativeHub();
  if (!hub) {
    _driverSpeechConfig = nullptr;
  } else if (const auto& shared = hub->DriverSpeechConfigOf(graph); shared != _driverSpeechConfig) {
    _driverSpeechConfig = shared;
  }
  static const auto defaults = std::make_shared<const DriverSpeechConfig>();
  // The fallback supplies durations only: _driverSpeechConfig stays null, so the emitter name,
  // driver name and character controller below stay empty.
  const DriverSpeechConfig& config = _driverSpeechConfig ? *_driverSpeechConfig : *defaults;

  SoundService* sound = _soundService.Get();
  SoundEmitterName.clear();
  driverName.clear();
  _characterController = nullptr;
  if (_driverSpeechConfig && sound) {
    const SoundService_EmitterConfig& emitters = sound->Emitters();
    switch (node.speechType()) {
      case DriverSpeechNarrativeNode::SpeechType::Radio:
        SoundEmitterName = emitters.radioEmitterName;
        break;
      case DriverSpeechNarrativeNode::SpeechType::Waitress:
        SoundEmitterName = emitters.waitressEmitterName;
        break;
      case DriverSpeechNarrativeNode::SpeechType::Driver:
        SoundEmitterName = emitters.driverEmitterName;
        break;
    }
  }
  if (_driverSpeechConfig && node.speechType() == DriverSpeechNarrativeNode::SpeechType::Driver) {
    driverName = config.driverBlackboardVariableName;
    _characterController = GameManager::GetCharacterController(graph, driverName);
  }

  _soundEmitter = sound ? sound->Emitters().GetEmitter(SoundEmitterName, true) : nullptr;
  HasSoundEmitter = static_cast<bool>(_soundEmitter);

  SubtitleText = Cindervale::DriverSpeechTranslationUtils::GetTranslationFromKey(_key);
  HasSubtitle = !SubtitleText.empty();

  SoundEventName = sound ? sound->Events().GetDriverSpeechEvent(_key) : std::string();
  HasSoundEvent = !SoundEventName.empty() && AudioUtils::CheckEventName(SoundEventName);

  RegisteredCharacterAnimationController* rig = _characterController.Get();
  BodyAnimationName.clear();
  FacialAnimationName.clear();
  HasBodyAnimation = HasFacialAnimation = false;
  if (rig) {
    std::string base = _key;
    // The key Act1/Intro gives the body clip Act1_Intro_Body, unless the node names a clip itself.
    std::replace(base.begin(), base.end(), '/', '_');
    BodyAnimationName = node.bodyAnimationClip.empty() ? base + "_Body" : node.bodyAnimationClip;
    FacialAnimationName = node.facialAnimationClip.empty() ? base + "_Face" : node.facialAnimationClip;
    HasBodyAnimation = rig->HasBodyAnimation(BodyAnimationName);
    HasFacialAnimation = rig->HasFacialAnimation(FacialAnimationName);
  }

  SubtitleDuration = config.subtitleDurationPerCharacter * static_cast<float>(Utf16Length(SubtitleText));
  SoundEventDuration = 0;
  if (HasSoundEvent) AudioUtils::GetEventLength(SoundEventName, SoundEventDuration);
  // The flag is true only when a rig was found, so rig is not null where it is used here.
  BodyAnimationDuration = HasBodyAnimation ? ClipLength(rig->GetBodyAnimation(BodyAnimationName)) : 0.0f;
  FacialAnimationDuration =
      HasFacialAnimation ? ClipLength(rig->GetFacialAnimation(FacialAnimationName)) : 0.0f;

  _contentDurations.clear();
  _contentDurations.reserve(3);
  // An ignored length does not count, though the clip is still played. Voice 4, body 6 and face 5
  // with ignoreBodyLength leave 4 and 5: minimum 4, maximum 5, bias 1.
  if (HasSoundEvent && !node.ignoreVoiceLength) _contentDurations.push_back(SoundEventDuration);
  if (HasBodyAnimation && !node.ignoreBodyLength) _contentDurations.push_back(BodyAnimationDuration);
  if (HasFacialAnimation && !node.ignoreFacialLength) _contentDurations.push_back(FacialAnimationDuration);

  MinContentDuration = MaxContentDuration = 0;
  // For an empty range minmax_element returns the end iterator, which must not be dereferenced.
  // When HasNoContent is false but each present length is ignored, both limits and TotalDuration
  // stay 0.
  if (!HasNoContent() && !_contentDurations.empty()) {
    const auto [smallest, largest] = std::minmax_element(_contentDurations.begin(), _contentDurations.end());
    MinContentDuration = *smallest;
    MaxContentDuration = *largest;
  }
  DurationBias = MaxContentDuration - MinContentDuration;
  // Forty subtitle units at 0.05 each last 2; a minNodeDuration of 3 raises that to 3.
  NoContentDuration = std::max(config.minNodeDuration, SubtitleDuration);
  TotalDuration = HasNoContent() ? NoContentDuration : MaxContentDuration;
}

void DriverSpeechData::UpdateCharacterController(engine::graph::Graph* graph,
                                                 DriverSpeechNarrativeNode& node) {
  if (node.speechType() != DriverSpeechNarrativeNode::SpeechType::Driver || driverName.empty()) return;
  if (GameManager::GetCharacterController(graph, driverName).Get() == _characterController.Get()) return;
  // TryInit returns early while the flag is set, so it is cleared to look up the new rig's clips
  // and durations.
  IsInitialized = false;
  TryInit(graph, node);
}

void DriverSpeechData::StartDriverSpeech() {
  if (HasSoundEmitter && HasSoundEvent) {
    SoundService* sound = _soundService.Get();
    // The emitter is looked up again at each start and kept, because StopDriverSpeech stops the
    // event on this one.
    SoundEventEmitter = sound ? sound->Emitters().GetEmitter(SoundEmitterName, true) : nullptr;
    SoundEventEmitterExtensions::PlayEvent(SoundEventEmitter.Get(), SoundEventName);
  }
  if (RegisteredCharacterAnimationController* rig = _characterController.Get()) {
    if (HasBodyAnimation) rig->PlayBodyAnimation(BodyAnimationName, false);
    if (HasFacialAnimation) rig->PlayFacialAnimation(FacialAnimationName, false);
  }
}

// Acts on the sound alone; animations already started are not touched.
void DriverSpeechData::StopDriverSpeech() { SoundEventEmitterExtensions::StopEvent(SoundEventEmitter.Get()); }

}  // namespace Roadmoor
