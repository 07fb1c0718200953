#pragma once
// The user-interface stand-in's types that content names: "engine.Image", "engine.EventSystem". Call once at
// start, with the other Register...Types().
namespace engine {
void RegisterUITypes();
}
