#pragma once
// The rendering stand-in's types that content names: "engine.MeshRenderer",
// "engine.Camera", "engine.Material", "engine.HighlightEffect", "engine.GlowEffect", "engine.Mesh",
// "engine.MeshFilter", "engine.Texture2D", "engine.Terrain", "engine.ParticleSystemRenderer".
// Call once at start, with the other Register...Types().
namespace engine {
void RegisterRenderTypes();
}
