#pragma once
// The user-interface stand-in's types that content names: "engine.RectTransform",
// "engine.Canvas", "engine.Image", "engine.Text", "engine.ScrollRect", "engine.EventSystem".
// Call once at start, with the other Register...Types().
namespace engine {
void RegisterUITypes();
}
