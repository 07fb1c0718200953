/*
 * Helpers for the radio puzzles that tolerate missing scene objects, so the callers need few
 * checks of their own. Parameters go out in two steps: SetParameter changes the caller's array,
 * and Push hands the whole array to the emitter. Nothing is stored here; references and arrays
 * belong to the puzzles.
 */
#include "puzzles/radio/RadioParts.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/audio/SoundService.h"
#include "vr/OXR.h"
#include "vr/OXRBlackBackgroundBox.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor::RadioParts {

RegisteredInteractable* Require(std::string_view puzzle, std::string_view name, engine::Ref<RegisteredInteractable>& slot) {
  // The second test catches a look-up that succeeds with an empty reference. Clearing the slot
  // keeps a reference from an earlier look-up from being used.
  if (!GameManager::TryGetAsset<RegisteredInteractable>(name, slot) || !slot) {
    slot = nullptr;
    engine::Log::Error(fmt::format("[{}] no interactable \"{}\": the radio cannot be worked without it", puzzle, name));
  }
  return slot.Get();
}

// Reports only and does not fill the array up: with three entries the first three positions work
// and the stage at position 3 is dropped.
void CheckParameters(std::string_view puzzle, const std::vector<AudioParameter>& parameters) {
  if (parameters.size() < PARAMETER_COUNT)
    engine::Log::Error(fmt::format("[{}] {} of the 4 radio parameters set: the missing ones are skipped", puzzle,
                                   parameters.size()));
}

void SetParameter(std::vector<AudioParameter>& parameters, std::size_t position, float value) {
  if (position < parameters.size()) parameters[position].value = value;
}

void Push(engine::audio::SoundEventEmitter* emitter, const std::vector<AudioParameter>& parameters) {
  SoundEventEmitterExtensions::TriggerEvent(emitter, false, SoundService::EventMode::None, "",
                                            SoundService::ParameterMode::Combine, &parameters);
}

// Null outside VR, without a rig or without a box, so callers must check.
VR::OXRBlackBackgroundBox* Backdrop() {
  if (!VR::OXR::enabled) return nullptr;
  const VR::OXR_Rig* rig = VR::OXR_Rig::staticRig.Get();
  return rig ? rig->blackBackgroundBox.Get() : nullptr;
}

void SetActive(const engine::Ref<engine::Node>& node, bool active) {
  if (engine::Node* n = node.Get()) n->SetActive(active);
}

// Switching off must pass the same object and method as switching on, or the listener stays on the
// button.
void WireButton(RegisteredInteractable* button, bool on, engine::Delegate<void()> listener) {
  if (!button) return;
  button->SetIsInteractable(on);
  if (on)
    button->onClicked.AddListener(listener);
  else
    button->onClicked.RemoveListener(listener);
}

}  // namespace Roadmoor::RadioParts
