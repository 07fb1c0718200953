#pragma once
// The narrative node library's node types, for graph files.
namespace Roadmoor {

void RegisterNarrativeNodeTypes();

}  // namespace Roadmoor
