#pragma once
// The rich text renderer's types that content names: "engine.text.TextMesh",
// "engine.text.FontAsset" and the alignment names. Call once at start.
namespace engine::text {
void RegisterTextTypes();
}
