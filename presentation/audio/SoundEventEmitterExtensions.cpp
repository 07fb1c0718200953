/*
 * Turns a trigger request into calls on one emitter. PlayEvent and StopEvent are short forms of
 * TriggerEvent, which sets the event path, swaps parameters in if asked, acts on the mode and
 * finally restores or adds parameters. The local Play and Stop helpers catch and log exceptions,
 * so the steps after them still run. MoveToAndPlayUIEvent bypasses all this and drives the emitter
 * directly.
 */
#include "presentation/audio/SoundEventEmitterExtensions.h"

#include <exception>
#include <string>
#include <utility>

#include "framework/logging/Dbg.h"

namespace Roadmoor {

using engine::audio::SoundEventEmitter;
using Tarnwick::Dbg;

namespace {

// Gives the short forms a non-null list with nothing in it, so their Combine loop runs zero times.
const std::vector<AudioParameter> NO_PARAMETERS;

void Play(SoundEventEmitter& emitter) {
  try {
    // An instance may still be paused from before, as the soft pauser does to driver speech, so
    // the pause is lifted ahead of the start.
    emitter.Instance().SetPaused(false);
    emitter.Play();
  } catch (const std::exception& e) {
    Dbg::LogError("[Sound] Failed to play emitter <i>'" + emitter.node().name() + "'</i>: " + e.what(),
                  &emitter.node());
  }
}

// Play mode stops through here too, so a trigger never throws to its caller.
void Stop(SoundEventEmitter& emitter) {
  try {
    emitter.Stop();
  } catch (const std::exception& e) {
    Dbg::LogError("[Sound] Failed to stop emitter <i>'" + emitter.node().name() + "'</i>: " + e.what(),
                  &emitter.node());
  }
}

}  // namespace

bool SoundEventEmitterExtensions::TriggerEvent(SoundEventEmitter* emitter, bool /*enableLog*/,
                                               SoundService::EventMode eventMode, std::string_view eventName,
                                               SoundService::ParameterMode parameterMode,
                                               const std::vector<AudioParameter>* parameters) {
  using EventMode = SoundService::EventMode;
  if (!emitter) return false;
  // The comparison also covers callers that pass a view of the emitter's own path: the string is
  // then not assigned from itself.
  if (!eventName.empty() && emitter->eventPath != eventName) emitter->eventPath = eventName;

  const bool overwrite = parameterMode == SoundService::ParameterMode::Overwrite && parameters;
  std::vector<AudioParameter> remembered;
  if (overwrite) {
    // Copies the caller's array in and keeps the emitter's own for the restore below. This must
    // come before the mode acts, so that a start sees the new values.
    remembered = std::exchange(emitter->parameters, *parameters);
  }

  switch (eventMode) {
    case EventMode::Play:
      // Stopping first makes a playing emitter begin again, where PlayIfStopped leaves it running.
      Stop(*emitter);
      Play(*emitter);
      break;
    case EventMode::Stop:
      Stop(*emitter);
      break;
    case EventMode::Toggle:
      if (emitter->IsPlaying()) {
        Stop(*emitter);
      } else {
        Play(*emitter);
      }
      break;
    case EventMode::PlayIfStopped:
      if (!emitter->IsPlaying()) Play(*emitter);
      break;
    case EventMode::None:
      break;
  }

  if (overwrite) {
    // Reached after a failed start too, since Play has caught and logged the exception; the
    // borrowed parameters do not stay on the emitter.
    emitter->parameters = std::move(remembered);
  } else if (parameterMode == SoundService::ParameterMode::Combine && parameters) {
    // Runs after the mode has acted, so the values are set on an emitter already started. Each has
    // its own try: if the second of three fails, the third is still set.
    for (const AudioParameter& parameter : *parameters) {
      try {
        emitter->SetParameter(parameter.name, parameter.value);
      } catch (const std::exception& e) {
        Dbg::LogError("[Sound] Failed to set parameter for emitter <i>'" + emitter->node().name() +
                          "'</i>: " + e.what(),
                      &emitter->node());
      }
    }
  }
  return true;
}

void SoundEventEmitterExtensions::PlayEvent(SoundEventEmitter* emitter, std::string_view eventName,
                                            bool /*enableLog*/) {
  if (eventName.empty()) return;
  TriggerEvent(emitter, false, SoundService::EventMode::Play, eventName, SoundService::ParameterMode::Combine,
               &NO_PARAMETERS);
}

void SoundEventEmitterExtensions::StopEvent(SoundEventEmitter* emitter, bool /*enableLog*/) {
  TriggerEvent(emitter, false, SoundService::EventMode::Stop, {}, SoundService::ParameterMode::Combine,
               &NO_PARAMETERS);
}

void SoundEventEmitterExtensions::MoveToAndPlayUIEvent(SoundEventEmitter* emitter, const engine::Node* target,
                                                       std::string_view eventName, bool /*enableLog*/) {
  if (!emitter) return;
  // Comes before the name check, so an empty event name still moves the node.
  if (target) emitter->node().SetPosition(target->position());
  if (eventName.empty()) return;
  emitter->eventPath = eventName;
  emitter->Play();
}

}  // namespace Roadmoor
