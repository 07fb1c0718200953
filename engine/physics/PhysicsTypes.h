#pragma once
// The physics stand-in's types that content names: "engine.Collider", "engine.BoxCollider",
// "engine.TerrainCollider". Call once at start, with the other Register...Types().
namespace engine {
void RegisterPhysicsTypes();
}
