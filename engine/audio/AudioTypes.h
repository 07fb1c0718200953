#pragma once
// The audio types that content names: the event emitter. Call once at start.
namespace engine::audio {
void RegisterAudioTypes();
}
