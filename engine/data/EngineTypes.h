#pragma once
// The engine's own types that content refers to by name: "engine.Node" (so an editor-bound
// event can call SetActive on a node). Call once at start, like any Register...Types().
namespace engine {
void RegisterEngineTypes();
}
