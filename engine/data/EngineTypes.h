#pragma once
// The engine's own types that content refers to by name: "engine.Node" (so an editor-bound
// event can call SetActive on a node) and the components scene files place: "engine.Animator",
// "engine.Animation", "engine.PlayableDirector", "engine.ParticleSystem", with the fields an
// editor sets on them. Clips, controllers and timelines are not content assets here, so the
// fields that hold them are set in code only. Call once at start, like any Register...Types().
namespace engine {
void RegisterEngineTypes();
}
