#include "vr/RuntimeConfig.h"

#include "platform/Platform.h"

namespace Cindervale {

void RuntimeConfig::Init() {
  // The shared owner keeps the asset loaded after the start-up scene is gone.
  staticInstance = std::static_pointer_cast<RuntimeConfig>(weak_from_this().lock());
}

bool RuntimeConfig::supportsVR() const {
  return Roadmoor::PlatformExtensions::SupportsVR(Roadmoor::Platform::Any);
}

}  // namespace Cindervale
