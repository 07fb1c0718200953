#pragma once
// The physics stand-in's types that content names: "engine.Collider", "engine.BoxCollider",
// "engine.SphereCollider", "engine.Rigidbody", "engine.TerrainCollider". Call once at start, with the other Register...Types().
namespace engine {
void RegisterPhysicsTypes();
}
