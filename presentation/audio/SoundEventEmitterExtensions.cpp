#include "presentation/audio/SoundEventEmitterExtensions.h"

#include <exception>
#include <string>

#include "framework/logging/Dbg.h"

namespace Roadmoor {

using engine::audio::SoundEventEmitter;
using Tarnwick::Dbg;

namespace {

void Play(SoundEventEmitter& emitter) {
  try {
    emitter.Play();
  } catch (const std::exception& e) {
    Dbg::LogError("[Sound] Failed to play emitter <i>'" + emitter.node().name() + "'</i>: " + e.what(), &emitter.node());
  }
}

void Stop(SoundEventEmitter& emitter) {
  try {
    emitter.Stop();
  } catch (const std::exception& e) {
    Dbg::LogError("[Sound] Failed to stop emitter <i>'" + emitter.node().name() + "'</i>: " + e.what(), &emitter.node());
  }
}

}  // namespace

bool SoundEventEmitterExtensions::TriggerEvent(SoundEventEmitter* emitter, bool /*enableLog*/,
                                               SoundService::EventMode eventMode, std::string_view eventName,
                                               SoundService::ParameterMode parameterMode,
                                               const std::vector<AudioParameter>* parameters) {
  if (!emitter) return false;
  if (!eventName.empty() && emitter->eventPath != eventName) emitter->eventPath = eventName;
  switch (eventMode) {
    case SoundService::EventMode::Play:
      Stop(*emitter);
      Play(*emitter);
      break;
    case SoundService::EventMode::Stop:
      Stop(*emitter);
      break;
    case SoundService::EventMode::None:
      break;
  }
  if (parameterMode == SoundService::ParameterMode::Combine && parameters) {
    for (const AudioParameter& parameter : *parameters) {
      try {
        emitter->SetParameter(parameter.name, parameter.value);
      } catch (const std::exception& e) {
        Dbg::LogError("[Sound] Failed to set parameter for emitter <i>'" + emitter->node().name() + "'</i>: " + e.what(),
                      &emitter->node());
      }
    }
  }
  return true;
}

void SoundEventEmitterExtensions::PlayEvent(SoundEventEmitter* emitter, std::string_view eventName, bool /*enableLog*/) {
  if (eventName.empty()) return;
  TriggerEvent(emitter, false, SoundService::EventMode::Play, eventName, SoundService::ParameterMode::Combine, nullptr);
}

void SoundEventEmitterExtensions::StopEvent(SoundEventEmitter* emitter, bool /*enableLog*/) {
  TriggerEvent(emitter, false, SoundService::EventMode::Stop, {}, SoundService::ParameterMode::Combine, nullptr);
}

}  // namespace Roadmoor
