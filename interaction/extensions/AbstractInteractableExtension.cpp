/*
 * Carries the progress of an interaction into extra clips and looped sounds. Init prepares each
 * entry once; after that the animation hooks by default run one shared pass, which applies three
 * independent codes to each entry, for its clip, its sound event and its sound parameter. Sound
 * calls share the single record in parameter_, overwritten just before each use. Init must come
 * first, since it registers the clips and copies the parameter names the pass relies on.
 */
#include "interaction/extensions/AbstractInteractableExtension.h"

#include "framework/services/ServiceLocator.h"
#include "interaction/RegisteredInteractable.h"
#include "presentation/audio/AudioUtils.h"
#include "presentation/audio/RegisteredSoundEmitter.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService.h"

namespace Roadmoor {

engine::audio::SoundEventEmitter* AbstractInteractableExtension::ExtensionAnimation::SoundEmitter() const {
  return soundEmitter ? soundEmitter->SoundEmitter() : nullptr;
}

void AbstractInteractableExtension::Init(RegisteredInteractable& interactable) {
  using Tarnwick::Services::ServiceLocator;
  if (ServiceLocator::IsInstantiated())
    _soundService = ServiceLocator::Instance()->GetService<SoundService>();
  // Order matters: InitState overrides may use Interactable, and the pass at the end asks for a
  // progress that can depend on the state InitState sets up.
  Interactable = &interactable;
  InitState();
  for (auto& entry : _extensionAnimations) {
    if (!entry.animation || !entry.animationClip) continue;
    entry.animationClip->legacy = true;
    // Registered under the clip's own name, the key the pass later uses to play it and find its
    // state.
    entry.animation->AddClip(entry.animationClip, entry.animationClip->name);
    entry.loopSoundParamRef.name = entry.loopedSoundParam;
  }
  UpdateExtensionAnimations(Playback::Play, Playback::PlayAsync, Playback::PlayAsync);
}

void AbstractInteractableExtension::UpdateExtensionAnimations(Playback animationPlayback,
                                                              Playback soundPlayback,
                                                              Playback soundParamPlayback) {
  const float progress = GetAnimationProgress();
  for (auto& entry : _extensionAnimations) {
    engine::Animation* animation = entry.animation.Get();
    if (animation && entry.animationClip && Applies(animationPlayback, entry.syncAnimationPlayback)) {
      const std::string& clip = entry.animationClip->name;
      if (!IsStop(animationPlayback)) {
        animation->Stop();
        animation->Play(clip);
        engine::AnimationState* state = (*animation)[clip];
        // The time is set before Sample so that the pose is the one at progress; a frame-perfect
        // entry then gets speed 0 and holds it until the next pass.
        if (state) state->SetNormalizedTime(progress);
        animation->Sample();
        if (state && entry.syncAnimationFramePerfect) state->SetSpeed(0.0f);
      } else {
        animation->Stop();
      }
    }

    engine::audio::SoundEventEmitter* emitter = entry.SoundEmitter();
    if (!emitter) continue;
    if (!entry.loopedSoundEvent.empty() && Applies(soundPlayback, entry.syncSoundPlayback)) {
      if (!IsStop(soundPlayback)) {
        // The event starts with the value stored by the last pass; the parameter step below then
        // sends the fresh progress if its code applies.
        parameter_.front() = entry.loopSoundParamRef;
        SoundEventEmitterExtensions::TriggerEvent(emitter, false, SoundService::EventMode::Play,
                                                  entry.loopedSoundEvent,
                                                  SoundService::ParameterMode::Combine, &parameter_);
        UpdateGlobalParameter(entry);
      } else {
        SoundEventEmitterExtensions::StopEvent(emitter);
      }
    }
    // Applies also accepts stop codes, so they are ruled out here. In OnAnimationUpdate the sound
    // code is None, so only this step runs and the parameter moves without the event being
    // triggered again.
    if (Applies(soundParamPlayback, entry.syncSoundPlayback) && !IsStop(soundParamPlayback)) {
      entry.loopSoundParamRef.value = progress;
      parameter_.front() = entry.loopSoundParamRef;
      SoundEventEmitterExtensions::TriggerEvent(emitter, false, SoundService::EventMode::None, {},
                                                SoundService::ParameterMode::Combine, &parameter_);
      UpdateGlobalParameter(entry);
    }
  }
}

void AbstractInteractableExtension::UpdateGlobalParameter(const ExtensionAnimation& entry) {
  if (entry.updateGlobalParam)
    AudioUtils::SetGlobalParameter(entry.loopSoundParamRef.name, entry.loopSoundParamRef.value);
}

}  // namespace Roadmoor
