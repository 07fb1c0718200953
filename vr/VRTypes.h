#pragma once
// The VR layer's types that content names.
namespace Roadmoor::VR {

void RegisterVRTypes();

}  // namespace Roadmoor::VR
