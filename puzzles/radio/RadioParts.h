#pragma once
// What the two radio puzzles share besides the sweep: the pins on the radio model, the
// look-ups of the radio and its buttons, and the radio's four sound parameters by position.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "presentation/audio/AudioParameter.h"

namespace engine::audio {
class SoundEventEmitter;
}

namespace Roadmoor {

class RegisteredInteractable;
namespace VR {
class OXRBlackBackgroundBox;
}

namespace RadioParts {

// Positions in the radio's parameter array.
inline constexpr std::size_t CHANNEL_PARAMETER = 0;
inline constexpr std::size_t VOLUME_PARAMETER = 1;
inline constexpr std::size_t NOISE_PARAMETER = 2;
inline constexpr std::size_t STAGE_PARAMETER = 3;
inline constexpr std::size_t PARAMETER_COUNT = 4;
inline constexpr float SWEEP_NOISE = 0.6f;

// Looks the interactable up under its name; one error naming it when there is none.
RegisteredInteractable* Require(std::string_view puzzle, std::string_view name, engine::Ref<RegisteredInteractable>& slot);
// One error when the array is short of the four; the missing positions are then skipped.
void CheckParameters(std::string_view puzzle, const std::vector<AudioParameter>& parameters);
void SetParameter(std::vector<AudioParameter>& parameters, std::size_t position, float value);
// Sets the parameters on the emitter's playing instance; nothing is started or stopped.
void Push(engine::audio::SoundEventEmitter* emitter, const std::vector<AudioParameter>& parameters);
// The rig's black background box, in VR only.
[[nodiscard]] VR::OXRBlackBackgroundBox* Backdrop();
void SetActive(const engine::Ref<engine::Node>& node, bool active);
// Makes a button usable and adds its listener, or the reverse; nothing without a button.
void WireButton(RegisteredInteractable* button, bool on, engine::Delegate<void()> listener);

}  // namespace RadioParts
}  // namespace Roadmoor
