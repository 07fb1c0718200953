#pragma once
// RegisterNarrativeTypes: makes the narrative engine's components and node types known to
// scene and graph files. Safe to call more than once.
namespace Roadmoor {

void RegisterNarrativeTypes();

}  // namespace Roadmoor
