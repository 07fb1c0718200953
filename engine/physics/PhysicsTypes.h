#pragma once
// The physics stand-in's types that content names: "engine.Collider". Call once at start,
// with the other Register...Types().
namespace engine {
void RegisterPhysicsTypes();
}
