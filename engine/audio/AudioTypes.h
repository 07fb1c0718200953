#pragma once
// The audio middleware's types that content names: "engine.audio.SoundEventEmitter" and its
// parameter entries. Call once at start, like any Register...Types().
namespace engine::audio {
void RegisterAudioTypes();
}
