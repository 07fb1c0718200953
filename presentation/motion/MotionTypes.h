#pragma once
// The motion and placement components' part of RegisterPresentationTypes().
namespace Roadmoor {

void RegisterMotionTypes();

}  // namespace Roadmoor
