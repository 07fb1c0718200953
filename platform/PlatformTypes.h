#pragma once
// The platform services' types that content names.
namespace Roadmoor {

void RegisterPlatformTypes();
// The developer tools and test components (RegisterPlatformTypes registers them too).
void RegisterDeveloperToolTypes();

}  // namespace Roadmoor
