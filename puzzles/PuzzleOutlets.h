#pragma once
// What the puzzles send out: events to the ride's narrative event queue and sounds on the
// audio service's named emitters.
#include <string_view>

namespace engine::audio {
class SoundEventEmitter;
}

namespace Roadmoor::PuzzleOutlets {

// Nothing without a ride's narrative hub.
void SendPuzzleEvent(std::string_view eventName);
// The audio service's emitter of that name; null without a service or such an emitter.
[[nodiscard]] engine::audio::SoundEventEmitter* FindEmitter(std::string_view name);

}  // namespace Roadmoor::PuzzleOutlets
