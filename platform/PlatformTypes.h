#pragma once
// The platform services' types that content names.
namespace Roadmoor {

void RegisterPlatformTypes();

}  // namespace Roadmoor
