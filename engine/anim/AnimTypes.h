#pragma once
// The animation stand-in's types that content names: "engine.LookAtConstraint". Call once
// at start, with the other Register...Types().
namespace engine {
void RegisterAnimTypes();
}
