#pragma once
// The rendering stand-in's types that content names: "engine.MeshRenderer",
// "engine.Camera", "engine.Material", "engine.HighlightEffect". Call once at start, with the
// other Register...Types().
namespace engine {
void RegisterRenderTypes();
}
