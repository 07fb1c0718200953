#pragma once
// The localisation package's types that content names: "engine.loc.Localize". Call once at
// start.
namespace engine::loc {
void RegisterLocTypes();
}
