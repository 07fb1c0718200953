#pragma once
// The scene-set loader's types that content names: the scene set asset, the scene
// reference, the scene service and the wait component. Call once at start, with the other
// Register...Types().
namespace Tarnwick::Services {
void RegisterSceneTypes();
}
