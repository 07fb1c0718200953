#pragma once
// The developer tools stand-in's types that content names: "engine.devtools.UISkin". Call
// once at start, with the other Register...Types().
namespace engine::devtools {
void RegisterDevToolsTypes();
}
